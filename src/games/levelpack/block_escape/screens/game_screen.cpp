/*
 * Lays out the play screen and links its controls to the GameArea, which runs the board. Build
 * creates the nodes, then Initialize hooks up the level's completion and the level-started event.
 * Each such event loads the board from the GameManager's active level and save data, and a
 * completed board is reported back as another event. The undo button follows the save's hintUsed
 * flag, so it is refreshed after a level is set up and after a hint.
 */
#include "games/levelpack/block_escape/screens/game_screen.h"

#include "games/levelpack/block_escape/game_events.h"
#include "games/levelpack/block_escape/game_manager.h"
#include "games/levelpack/block_escape/look.h"
#include "games/levelpack/kit/reward_ad_button.h"
#include "games/levelpack/packs/menu_look.h"
#include "ui/style/style.h"

namespace zen::block_escape {
void GameScreen::Build(Node& root) {
  Node& page = levelpack::MenuSheet(root);
  Node& info = style::Sized(style::Row(page, {.spacing = style::kSmallGap, .justify = Justify::Center}),
                            {.height = style::Dp(40)});
  style::Symbol(info, "swap_horiz", style::Tone::SoftInk, style::Dp(22));
  Label& moves = style::Text(info, "0 / 0", style::Type::Counter, style::Tone::Ink);
  moves.GetNode().SetName("moves");
  style::Text(info, "moves", style::Type::Caption, style::Tone::SoftInk);

  Node& board = style::BoardArea(page, "board");
  style::Raise(board, style::Tone::Card, style::Dp(4));
  const style::Palette palette = style::PaletteAt(root);
  auto& area = board.Add<GameArea>(policy_);
  area.spacing = kBoardSpacing;
  area.blockColor = kBlockColor;
  area.targetBlockColor = palette.accent;
  area.gridLineColor = palette.line;
  area.gridLineThickness = style::Dp(1);
  area.borderColor = palette.softInk;
  area.borderThickness = style::Dp(1.5f);
  area.borderCornerRoundness = 4;
  // The area receives the label for the move count; this screen never writes to it after the
  // placeholder.
  area.movesMadeAmountText = moves;
  gameArea_ = area;

  Node& tools = style::Row(page, {.spacing = style::kWideGap, .justify = Justify::Center});
  tools.SetName("tools");
  // The button itself is kept, because RefreshUndo switches it on and off later.
  undoButton_ = style::ToolButton(tools, "undo", "undo", "Undo", [this] {
                  if (gameArea_) gameArea_->UndoLastMove();
                }).button;
  style::ToolButton(tools, "restart", "refresh", "Restart", [this] {
    if (gameArea_) gameArea_->ResetActiveGame();
  });
  const style::Disc hint = style::ToolButton(tools, "hint", "lightbulb", "Hint", [this] { OnHintClicked(); });
  hintsText_ = style::CornerBadge(hint, "0");
  hintsText_->GetNode().SetName("hints");
  // Without a registered manager the click does nothing, and completed is not called.
  videoButton_ = levelpack::FreeHintButton(tools, policy_, GameManager::Hints, [](std::function<void(bool)> completed) {
                   if (GameManager* manager = GameManager::Registered()) manager->ShowADReward(std::move(completed));
                 }).GetNode();
  style::EvenCaptions(tools);
}

void GameScreen::Initialize() {
  Screen::Initialize();
  if (gameArea_) {
    gameArea_->Initialize();
    gameArea_->OnLevelCompleted = Tied(*this, [this] { OnLevelCompleted(); });
  }
  if (GameEventManager* events = GameEventManager::Instance()) {
    events->RegisterEventHandler(levelpack::EventIds::kLevelStarted, *this, &GameScreen::OnLevelStarted);
  }
}

void GameScreen::OnHiding() {
  // Whatever the way out, a block held now must not finish the level.
  if (gameArea_) gameArea_->CancelDrag();
}

// The event's arguments are ignored and the level is read from the manager, so its active data
// must be in place before the event is sent.
void GameScreen::OnLevelStarted(const std::string&, const levelpack::EventData&) { SetupGameArea(); }

void GameScreen::SetupGameArea() {
  GameManager* manager = GameManager::Registered();
  if (!manager || !manager->IsActiveDataAvailable() || !gameArea_) {
    return Log::Error("[GameScreen] SetupGameArea | There is no level to show");
  }
  // Level data that can't be used is logged rather than thrown on into the event's sender, and
  // undo is refreshed either way.
  try {
    gameArea_->SetupLevel(*manager->ActiveLevelData(), *manager->ActiveLevelSaveData());
  } catch (const LevelDataError& error) {
    Log::Error("[GameScreen] SetupGameArea | {}", error.what());
  }
  RefreshUndo();
}

void GameScreen::RefreshUndo() {
  GameManager* manager = GameManager::Registered();
  const LevelSaveData* save = manager ? manager->ActiveLevelSaveData() : nullptr;
  // With no manager or no save, undo stays enabled.
  if (undoButton_) undoButton_->SetInteractable(!save || !save->hintUsed);
}

void GameScreen::OnHintClicked() {
  GameManager* manager = GameManager::Registered();
  // The order matters: the tests stop at the first that holds, so TryUseHint is not reached, and
  // no hint is used, while the board is missing or a pointer is active on it.
  if (!manager || !gameArea_ || gameArea_->IsPointerActive() || !manager->TryUseHint()) return;
  gameArea_->DisplayHint();
  RefreshUndo();
}

void GameScreen::OnLevelCompleted() {
  if (GameEventManager* events = GameEventManager::Instance()) {
    events->SendEvent(levelpack::EventIds::kActiveLevelCompleted, {});
  }
}

}  // namespace zen::block_escape
