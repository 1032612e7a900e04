/*
 * Lays out the level screen from top to bottom as figures, board and tools, and wires them to the
 * grid. The grid is handed the labels and the undo button to update by itself. Undo and Reset call
 * the grid directly, while Previous, Next and Hint go through the game manager. The callbacks look
 * up the grid or the manager at each call and do nothing when it is gone.
 */
#include "games/levelpack/dot_connect/screens/game_screen.h"

#include "games/levelpack/dot_connect/game_manager.h"
#include "games/levelpack/packs/menu_look.h"
#include "ui/style/style.h"

namespace zen::dot_connect {
void GameScreen::Build(Node& root) {
  Node& page = levelpack::MenuSheet(root);
  Node& figures = style::EvenRow(page, style::kSmallGap);
  figures.SetName("figures");
  Label& moves = style::ScoreChip(figures, "moves", "Moves");
  Label& lines = style::ScoreChip(figures, "lines", "Lines");
  Label& fill = style::ScoreChip(figures, "fill", "Filled");

  Node& board = style::BoardArea(page, "board");
  auto& grid = board.Add<GameGrid>(policy_);
  grid.lineColors = LineColors();
  grid.moveAmountText = moves;
  grid.lineAmountText = lines;
  grid.fillAmountText = fill;
  // Without a manager the answer is false, and the grid then adds no time to the record.
  grid.isPlaying = [] {
    const GameManager* manager = GameManager::Registered();
    return manager && manager->IsPlaying();
  };
  grid.gameEventWithPackAndLevel = [](const std::string& name) {
    if (GameManager* manager = GameManager::Registered()) manager->GameEventWithPackAndLevel(name);
  };
  grid_ = grid;

  Node& tools = style::Row(page, {.spacing = style::kGap, .justify = Justify::Center});
  tools.SetName("tools");
  previousButton_ = style::ToolButton(tools, "previous_level", "skip_previous", "Previous", [] {
                      if (GameManager* manager = GameManager::Registered()) manager->PreviousLevel();
                    }).button;
  grid.undoButton = style::ToolButton(tools, "undo", "undo", "Undo", [this] {
                      if (grid_) grid_->UndoLastMove();
                    }).button;
  style::ToolButton(tools, "reset", "refresh", "Reset", [this] {
    if (grid_) grid_->ResetBoard();
  });
  const style::Disc hint = style::ToolButton(tools, "hint", "lightbulb", "Hint", [] {
    if (GameManager* manager = GameManager::Registered()) manager->ShowHint();
  });
  // The "0" is only a starting text; HintsText() hands the label out so that the real count can be
  // set.
  hintsText_ = style::CornerBadge(hint, "0");
  hintsText_->GetNode().SetName("hints");
  nextButton_ = style::ToolButton(tools, "next_level", "skip_next", "Next", [] {
                  if (GameManager* manager = GameManager::Registered()) manager->NextLevel();
                }).button;
  style::EvenCaptions(tools);
}

}  // namespace zen::dot_connect
