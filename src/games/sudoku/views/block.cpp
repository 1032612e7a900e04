/*
 * Draws one cell: a background, an overlay for flashes, the digit and up to nine small notes.
 * UpdateUI sets the whole resting look from the data and the colours, while the clips move only
 * the digit's pose. The three poses end at zoom 1 with no sway, so a finished clip needs no reset.
 */
#include "games/sudoku/views/block.h"

#include <cmath>
#include <numbers>

#include "engine/animation/clip_player.h"
#include "engine/animation/curve.h"
#include "engine/graphics/draw_list.h"
#include "ui/style/metrics.h"

namespace zen::Sudoku {
namespace {

// Shares of the cell's side.
constexpr float kDigitSize = 0.62f, kNoteSize = 0.27f, kNoteMargin = 0.06f;
constexpr float kOutline = style::Dp(2.5f);

/// A label that can swell and sway while its node, which takes the touches, stays as it is.
class DigitLabel : public Label {
 public:
  DigitLabel() : Label("", {.face = Typeface::SemiBold, .fit = TextFit::Overflow}) {}

  /// `sway` is a share of the node's size.
  void SetPose(float zoom, Vec2 sway = {0, 0}) {
    SetLook(zoom_, zoom);
    SetLook(sway_, sway);
  }

  void Draw(DrawList& list) const override {
    DrawState state = list.State();
    state.transform = state.transform * Affine{glm::mat2{zoom_}, sway_ * GetNode().Size()};
    list.SetState(state);
    Label::Draw(list);
  }

 private:
  float zoom_ = 1;
  Vec2 sway_{0};
};

void Appear(Node& cell, float progress) {
  // Swells from 0.6 to 1.25 at 45% of the clip, 90 of its 200 ms, then settles at 1.
  const Curve zoom{{0, 0.6f}, {0.45f, 1.25f, Ease::OutQuad}, {1, 1, Ease::InOutSine}};
  cell.Require<DigitLabel>().SetPose(zoom(progress));
}

void Shake(Node& cell, float progress) {
  // Three full swings that die away: the first peak, at a twelfth of the clip, is about 0.147 of
  // the width, and the end is exactly 0.
  cell.Require<DigitLabel>().SetPose(1,
                                     {0.16f * (1 - progress) * std::sin(6 * std::numbers::pi_v<float> * progress), 0});
}

void Hop(Node& cell, float progress) {
  // A parabola that is 0 at both ends and 1 halfway, where the digit is 1.18 times its size and
  // lifted by 0.07 of the cell's height.
  const float height = 4 * progress * (1 - progress);
  cell.Require<DigitLabel>().SetPose(1 + 0.18f * height, {0, 0.07f * height});
}

}  // namespace

Node& PlaceInSquare(Node& node, int index, int side) {
  // Anchors count upwards from the bottom while the index counts down from the top, so the row is
  // turned over. With side 9, index 12 is column 3 of the second row, and its corner is (3, 7) in
  // ninths.
  const Vec2 corner(index % side, side - 1 - index / side);
  node.SetAnchors(corner / static_cast<float>(side), (corner + 1.0f) / static_cast<float>(side));
  return node;
}

void Block::Build(Node& node) {
  bg_ = node.Add<Surface>();
  animBg_ = node.Add<Box>(kTransparent);
  // Held as a plain Label, but the clips fetch it from the node as a DigitLabel, so that type must
  // stay.
  lbl_ = node.Add<DigitLabel>();
}

void Block::OnResized() {
  lbl_->SetFontSize(GetNode().Height() * kDigitSize);
  for (const auto& note : hintLbl_) {
    // Notes not made yet are skipped; AddNote gives them the size of the moment. A cell 100 high
    // has a digit of 62 and notes of 27.
    if (note) note->SetFontSize(NoteSize());
  }
}

void Block::UpdateUI(const DataBlock& block, const BlockColors& colors) {
  bg_->SetFinish(colors.background, colors.material);
  bg_->SetBorder(colors.outline ? Border{kOutline, *colors.outline} : Border{});
  lbl_->SetColor(colors.digit);
  lbl_->SetFace(block.generated ? Typeface::Bold : Typeface::SemiBold);
  lbl_->SetText(block.num == 0 ? "" : std::to_string(block.num));
  // A digit hides the notes by passing an empty set; the block's own notes are left untouched.
  UpdateHint(block.num == 0 ? block.hintNum : Notes{}, colors.notes);
}

// An empty block with only a background also drops the material and the outline. The cover lasts
// until the next UpdateUI.
void Block::Cover(Color color) { UpdateUI({}, {.background = color}); }

void Block::AnimateCorrectSetNumber() {
  GetNode().GetOrAdd<ClipPlayer>().Play(AnimationClip{"BlockNumberAppear", 200ms, Appear});
}

void Block::AnimateWrongSetNumber() {
  GetNode().GetOrAdd<ClipPlayer>().Play(AnimationClip{"BlockNumberMistake", 400ms, Shake});
}

void Block::AnimateWave() { GetNode().GetOrAdd<ClipPlayer>().Play(AnimationClip{"BlockNumberWave", 320ms, Hop}); }

void Block::UpdateHint(const Notes& notes, Color color) {
  for (int place = 0; place < 9; ++place) {
    // A reference, so that a label made below is kept in the array; later it is switched on and
    // off rather than made again.
    Ref<Label>& label = hintLbl_[place];
    if (!label && notes[place]) label = AddNote(place + 1);
    if (!label) continue;
    label->GetNode().SetActive(notes[place]);
    label->SetColor(color);
  }
}

Label& Block::AddNote(int digit) {
  Node& node = PlaceInSquare(GetNode().AddChild(fmt::format("note/{}", digit)), digit - 1, 3);
  // Squeezes the anchors towards the middle so that the notes keep clear of the cell's edges: 0
  // becomes 0.06, a third about 0.353, and 1 becomes 0.94.
  const auto inward = [](Vec2 anchor) { return kNoteMargin + anchor * (1 - 2 * kNoteMargin); };
  node.SetAnchors(inward(node.AnchorMin()), inward(node.AnchorMax()));
  return node.Add<Label>(std::to_string(digit),
                         TextStyle{.size = NoteSize(), .face = Typeface::Bold, .fit = TextFit::Overflow});
}

float Block::NoteSize() const { return GetNode().Height() * kNoteSize; }

}  // namespace zen::Sudoku
