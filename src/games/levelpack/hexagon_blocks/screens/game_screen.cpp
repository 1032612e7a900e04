/*
 * Connects the board and the tool buttons with the game manager, which holds the active level and
 * its save. Drops on the board go to the manager through OnShapePlaced, and the manager's
 * level-started event comes back as a rebuild of the board from that save. Hint and reset first
 * let go of a dragged shape, so that the manager knows of its return to the tray before it acts.
 * The hint badge follows the currency manager.
 */
#include "games/levelpack/hexagon_blocks/screens/game_screen.h"

#include "games/levelpack/hexagon_blocks/game_events.h"
#include "games/levelpack/hexagon_blocks/game_manager.h"
#include "games/levelpack/hexagon_blocks/look.h"
#include "games/levelpack/kit/currency_manager.h"
#include "games/levelpack/kit/reward_ad_button.h"
#include "games/levelpack/packs/menu_look.h"
#include "ui/style/style.h"

namespace zen::hexagon_blocks {
void GameScreen::Build(Node& root) {
  Node& page = levelpack::MenuSheet(root);
  Node& board = style::BoardArea(page, "board", kBoardLeastAspect, FitAspect::AcrossParent);
  gameArea_ = board.Add<GameArea>(policy_);

  Node& tools = style::Row(page, {.spacing = style::kWideGap, .justify = Justify::Center});
  tools.SetName("tools");
  style::ToolButton(tools, "reset", "refresh", "Reset", [this] { OnResetClicked(); });
  const style::Disc hint = style::ToolButton(tools, "hint", "lightbulb", "Hint", [this] { OnHintClicked(); });
  hintsText_ = style::CornerBadge(hint, "0");
  hintsText_->GetNode().SetName("hints");
  // The manager is looked up when the button is used, not captured here, so nothing dangles if it
  // is gone by then.
  auto& reward = levelpack::FreeHintButton(tools, policy_, GameManager::Hints, [](std::function<void(bool)> completed) {
    if (GameManager* manager = GameManager::Registered()) manager->ShowADReward(std::move(completed));
  });
  reward.amountToReward = 1;
  reward.rewardGrantedPopupTitle = "Free hint";
  reward.rewardGrantedPopupMessage = "Thanks for watching: a hint is yours.";
  style::EvenCaptions(tools);
}

void GameScreen::Initialize() {
  Screen::Initialize();
  if (gameArea_) {
    gameArea_->Initialize();
    // An empty cell reports a shape that went back to the tray, so the manager hears of both
    // outcomes of a drop.
    gameArea_->OnShapePlaced = [](const Shape& shape, std::optional<CellPos> cell) {
      if (GameManager* manager = GameManager::Registered()) manager->SetShapePlaced(shape, cell);
    };
  }
  if (GameEventManager* events = GameEventManager::Instance()) {
    events->RegisterEventHandler(levelpack::EventIds::kLevelStarted, *this, &GameScreen::OnLevelStarted);
  }
  if (levelpack::CurrencyManager* currencies = levelpack::CurrencyManager::Instance()) {
    currencies->OnCurrencyChanged.Connect(*this, [this](const std::string& currency) {
      // The signal tells of every currency by its name; the others leave the badge alone.
      if (currency == GameManager::Hints) RefreshHints();
    });
  }
  // The signal only tells of changes, so the amount already held is shown once here.
  RefreshHints();
}

void GameScreen::RefreshHints() {
  const levelpack::CurrencyManager* currencies = levelpack::CurrencyManager::Instance();
  if (hintsText_ && currencies) hintsText_->SetText(std::to_string(currencies->GetAmount(GameManager::Hints)));
}

void GameScreen::OnHiding() {
  // Whatever the way out, a shape held now must not be dropped on a grid that is gone.
  ReleaseDrag();
}

void GameScreen::OnLevelStarted(const std::string&, const levelpack::EventData&) { SetupGameArea(); }

// The board needs both the level and its save; with either missing, it is left as it stands and
// the lack is logged.
void GameScreen::SetupGameArea() {
  GameManager* manager = GameManager::Registered();
  if (!manager || !manager->ActiveLevelData() || !manager->ActiveLevelSaveData() || !gameArea_) {
    return Log::Error("[GameScreen] SetupGameArea | There is no level to show");
  }
  try {
    gameArea_->SetupLevel(*manager->ActiveLevelData(), *manager->ActiveLevelSaveData());
  } catch (const LevelDataError& error) {
    Log::Error("[GameScreen] SetupGameArea | {}", error.what());
  }
}

void GameScreen::ReleaseDrag() {
  // The release counts as a drop into the tray and is reported like one, so nothing is called when
  // no pointer is down.
  if (gameArea_ && gameArea_->IsPointerActive()) gameArea_->ReleaseFigure();
}

void GameScreen::OnHintClicked() {
  ReleaseDrag();
  GameManager* manager = GameManager::Registered();
  if (!manager || !gameArea_) return;
  // No shape means that no hint was used: nothing is drawn and no event is sent.
  if (const std::optional<int> shape = manager->TryUseHint()) {
    gameArea_->DisplayHint(*shape);
    manager->GameEventWithPackAndLevel("Hint_Used");
  }
}

void GameScreen::OnResetClicked() {
  ReleaseDrag();
  GameManager* manager = GameManager::Registered();
  if (!manager) return;
  manager->GameEventWithPackAndLevel("Reset_Used");
  // The manager's save is reset before the board is rebuilt, as SetupGameArea reads its placements
  // and hints from that save.
  manager->ResetActiveLevel();
  SetupGameArea();
}

}  // namespace zen::hexagon_blocks
