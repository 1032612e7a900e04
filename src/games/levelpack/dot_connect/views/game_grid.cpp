#include "games/levelpack/dot_connect/views/game_grid.h"

#include "games/levelpack/dot_connect/game_events.h"

namespace zen::dot_connect {

void GameGrid::Initialize() {}
void GameGrid::SetupLevel(LevelData& levelData, std::shared_ptr<LevelSaveData> levelSaveData) {
  currentLevelData_ = &levelData;
  currentLevelSaveData_ = std::move(levelSaveData);
}
void GameGrid::ClearLevel() { currentLevelSaveData_.reset(); }
void GameGrid::UndoLastMove() {}
void GameGrid::ResetBoard() {}
void GameGrid::ShowHint() {}
bool GameGrid::CanShowHint() const { return IsReady() && !isPointerActive_; }
Color GameGrid::GetLineColor(int lineIndex) const {
  if (lineColors.empty()) return kWhite;
  const int count = static_cast<int>(lineColors.size());
  return lineColors[((lineIndex % count) + count) % count];
}
void GameGrid::PrintLines() const {}
void GameGrid::PrintPlacedLines() const {}
GridCell* GameGrid::CellView(CellPos) const { return nullptr; }
int GameGrid::NumConnectedLines() const { return 0; }
int GameGrid::FillPercent() const { return 0; }
bool GameGrid::IsLevelComplete() const { return false; }
void GameGrid::OnPointerDown(const PointerEvent&) {}
void GameGrid::OnDrag(const PointerEvent&) {}
void GameGrid::OnPointerUp(const PointerEvent&) {}
void GameGrid::OnUpdate() {}
void GameGrid::OnResized() {}

}  // namespace zen::dot_connect
