/*
 * Builds the board and turns touches into cell indices. A press comes from the cell itself and a
 * slide from the drag detector, and both end in BlockTouched, so listeners need not tell them
 * apart. PlaceInSquare and BlockAt must agree on the order of the cells, since one lays them out
 * and the other finds them again.
 */
#include "games/sudoku/views/board_grid.h"

#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "engine/canvas/layers.h"
#include "games/sudoku/themes/theme_applier.h"
#include "games/sudoku/themes/theme_manager.h"
#include "ui/style/cards.h"

namespace zen::Sudoku {
namespace {

using style::Dp;

constexpr float kRadius = Dp(12);
constexpr float kThinLine = Dp(1), kThickLine = Dp(2);
constexpr auto kFlashTime = 900ms;
const Shadow kRestingShadow{.color = kBlack.WithAlpha(0.14f), .offset = {0, -Dp(2)}, .blur = Dp(6)};

/// The lines that part its node into `parts` by `parts` squares.
class GridLines : public Surface {
 public:
  GridLines(int parts, float width) : parts_(parts), width_(width) {}

  void Draw(DrawList& list) const override {
    const Rect rect = GetNode().LocalRect();
    // Leaves out the outer edges, which the frame shows: 9 parts give 8 lines each way, and 3
    // parts give 2.
    for (int line = 1; line < parts_; ++line) {
      const float at = static_cast<float>(line) / static_cast<float>(parts_);
      DrawPatch(list, Rect::Around(rect.PointAt({at, 0.5f}), {width_, rect.Height()}));
      DrawPatch(list, Rect::Around(rect.PointAt({0.5f, at}), {rect.Width(), width_}));
    }
  }

 private:
  int parts_;
  float width_;
};

}  // namespace

void BoardGrid::Build(Node& node) {
  auto& frame = node.Add<Surface>(kWhite, kRadius);
  frame.SetShadow(kRestingShadow);
  ThemeApplier::Keep(frame, &Theme::gridColor, &Theme::gridMaterial);
  frame_ = frame;

  cells_ = node.AddChild("cells");
  // The inset leaves a rim of the frame visible as the outer border. Its 2 come off the radius of
  // 12 as well, so the mask's corners of 10 run parallel to the frame's.
  cells_->Stretch(Insets::All(kThickLine));
  cells_->Add<Mask>(kRadius - kThickLine);
  for (int index = 0; index < TotalBlocksCount; ++index) {
    auto& block = PlaceInSquare(cells_->AddChild(fmt::format("cell/{}", index)), index, 9).Add<Block>();
    block.Pressed.Connect(*this, [this, index] { BlockTouched.Raise(index); });
    // Appended in index order, which is what lets GetBlock use the index directly.
    blocks_.emplace_back(block);
  }

  Node& lines = cells_->AddChild("lines");
  ThemeApplier::Keep(lines.Add<GridLines>(9, kThinLine), &Theme::gridLightColor, &Theme::gridLightMaterial);
  // Added after the thin lines, because the two sets coincide at 3/9 and 6/9 and the thick ones
  // should win there.
  ThemeApplier::Keep(lines.Add<GridLines>(3, kThickLine), &Theme::gridColor, &Theme::gridMaterial);
  node.Add<SudokuDragDetector>();
}

void BoardGrid::FlashFrame(Color color) const {
  // Taken from the theme and not from the frame, which may be halfway through an earlier flash.
  const Color rest = CurrentTheme().gridColor;
  // Ends an earlier flash first, or its tweens would go on writing to the same colour and shadow.
  Tween::KillAll(*frame_);
  frame_->SetColor(color);
  Tween::Tint(*frame_, rest, kFlashTime).Ease(Ease::InQuad);
  // The glow is what reads at a glance, whatever colour the cells are flashing.
  Tween::Run(*frame_, kFlashTime, [frame = frame_, color](float progress) {
    // Fades slowly at first: halfway through, 0.75 of the glow is left, an alpha of 0.525.
    const float left = 1 - Eased(Ease::InQuad, progress);
    frame->SetShadow(progress < 1 ? Shadow{.color = color.WithAlpha(0.7f * left), .blur = Dp(14), .spread = Dp(3)}
                                  : kRestingShadow);
  });
}

std::optional<int> BoardGrid::BlockAt(Vec2 point) const {
  const Rect area = cells_->WorldRect();
  if (!area.Contains(point)) return std::nullopt;
  // A point on the far edge would come out as 9, so it is held to the last cell.
  const auto place = glm::min(glm::ivec2((point - area.min) / area.Size() * 9.0f), 8);
  // Rows are counted from the bottom in window space, so they are turned back: column 3 at height
  // 7 is cell 12.
  return (8 - place.y) * 9 + place.x;
}

void SudokuDragDetector::OnBeginDrag(const PointerEvent& event) {
  // That cell has answered the press itself.
  previouslySelectedBlock_ = GetNode().Require<BoardGrid>().BlockAt(event.pressPosition);
}

void SudokuDragDetector::OnDrag(const PointerEvent& event) {
  const auto& grid = GetNode().Require<BoardGrid>();
  const auto index = grid.BlockAt(event.position);
  // Off the board nothing changes, so coming back to the same cell is no new touch. Going from 12
  // to 13 and back to 12 does touch 12 again.
  if (index && std::exchange(previouslySelectedBlock_, index) != index) grid.BlockTouched.Raise(*index);
}

void SudokuDragDetector::OnEndDrag(const PointerEvent& event) {
  // The finger may lift over a cell that no move has reported, so the release counts as one last
  // move; a cancelled drag enters nothing more.
  if (!event.cancelled) OnDrag(event);
}

}  // namespace zen::Sudoku
