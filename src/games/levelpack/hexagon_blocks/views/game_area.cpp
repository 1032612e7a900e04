#include "games/levelpack/hexagon_blocks/views/game_area.h"

namespace zen::hexagon_blocks {

void GameArea::Initialize() { static_cast<void>(policy_); }
void GameArea::SetupLevel(const LevelData& levelData, const LevelSaveData&) { activeLevelData_ = &levelData; }
void GameArea::DisplayHint(int) {}
void GameArea::ReleaseFigure() {
  isPointerActive_ = false;
  activeShapeObject_ = nullptr;
}
bool GameArea::CheckIfAnySpaceLeft() const { return true; }
const GameArea::GridTile* GameArea::GridTileAt(CellPos) const { return nullptr; }
void GameArea::OnPointerDown(const PointerEvent& event) { activePointerId_ = event.id; }
void GameArea::OnDrag(const PointerEvent&) {}
void GameArea::OnPointerUp(const PointerEvent&) {}
void GameArea::OnResized() {}

}  // namespace zen::hexagon_blocks
