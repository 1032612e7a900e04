/*
 * Draws the board's background cells and the bricks of figures, and runs their hints, highlights
 * and movements. Highlighted and Inactive drive the look: a change of either calls the virtual
 * SetHighlight, which tints a plain cell over time and makes a NumberedBrick repaint at once.
 * Merging and flying can end with the brick's node destroyed, so a caller mustn't count on the
 * brick after them.
 */
#include "games/block_puzzle/views/brick.h"

#include "engine/scene/node.h"
#include "games/block_puzzle/views/value_counter.h"
#include "ui/style/cards.h"
#include "ui/style/metrics.h"
#include "ui/style/motion.h"

namespace zen::BlockPuzzle {
namespace {

using style::Dp;
using style::Tone;

constexpr float kCellRadius = Dp(4);
constexpr float kBrickRadius = Dp(6);
constexpr Seconds kHintPulse = 600ms;
constexpr Seconds kMergeTime = 260ms;

Box& Layer(Node& parent, std::string name, Insets inset, Color color, float radius) {
  Node& node = parent.AddChild(std::move(name));
  node.Stretch(inset);
  return node.Add<Box>(color, radius);
}

}  // namespace

void Brick::Build(Node& root) {
  const style::Palette palette = style::PaletteAt(root);
  const Insets gap = Insets::All(Dp(1));
  face_ = Layer(root, "face", gap, look_ == Look::Light ? palette.card : palette[Tone::SoftAccent], kCellRadius);
  style::Paint(*face_, look_ == Look::Light ? Tone::Card : Tone::SoftAccent);
  hintImage_ = Layer(root, "hint", gap, palette.highlight.WithAlpha(0), kCellRadius);
}

void Brick::OnCreate() {
  Highlighted.OnChange().Connect(*this, [this](bool on) { SetHighlight(on); });
  Inactive.OnChange().Connect(*this, [this](bool on) { SetHighlight(on); });
}

void Brick::SetHighlight(bool highlighted) {
  const style::Palette palette = style::PaletteAt(GetNode());
  Tween::Tint(*face_,
              highlighted ? Lerp(palette.card, palette.accent, 0.28f)
                          : (look_ == Look::Light ? palette.card : palette[Tone::SoftAccent]),
              80ms);
  // The hint layer is hidden only while a hinted cell is also highlighted, so the pulse doesn't
  // cover the tint, and it shows again once the highlight goes.
  hintImage_->GetNode().SetActive(!highlighted || !isHint_);
}

void Brick::SetHint(bool enabled) {
  isHint_ = enabled;
  // The old pulse or fade has to stop first, or two tweens would drive the same colour.
  hintLoop_.Kill();
  const Color glow = style::PaletteAt(GetNode()).highlight;
  if (enabled) {
    hintImage_->GetNode().SetActive(true);
    hintImage_->SetColor(glow.WithAlpha(0.25f));
    // One leg lasts 600 ms, so a full pulse from 0.25 to 0.85 and back takes 1.2 s.
    hintLoop_ =
        Tween::Fade(*hintImage_, 0.85f, kHintPulse).Ease(Ease::InOutSine).Loops(Tween::kForever, Repeat::BackAndForth);
  } else {
    hintLoop_ = Tween::Fade(*hintImage_, 0, 120ms);
  }
}

// Brick::Build isn't called, so face_ and hintImage_ have to be set here: Repaint and the
// inherited SetHint use them.
void NumberedBrick::Build(Node& root) {
  const style::Palette palette = style::PaletteAt(root);
  face_ = Layer(root, "face", Insets::All(Dp(1.5f)), palette.accent, kBrickRadius);
  hintImage_ = Layer(root, "hint", Insets::All(Dp(1.5f)), palette.highlight.WithAlpha(0), kBrickRadius);
  if (isGem_) {
    Node& gem = root.AddChild("gem");
    gem.Stretch(Insets::All(Dp(5)));
    gem_ = gem;
  }
  Repaint();
}

void NumberedBrick::Repaint() {
  const style::Palette palette = style::PaletteAt(GetNode());
  Color color = palette.accent;
  if (Inactive.Value()) color = Lerp(palette.line, palette.softInk, 0.35f);
  // Tested last, so a highlight wins over the inactive colour.
  if (Highlighted.Value()) color = palette.highlight;
  face_->SetColor(color);
  face_->SetGradient(Gradient{.to = Lerp(color, kBlack, 0.16f)});
  face_->SetBorder({.width = Dp(1), .color = Lerp(color, kWhite, 0.25f)});
  // Depth 0 gives alpha 0.10, offset 1 and blur 2; depth 1, a lifted brick, gives 0.18, 3 and 6.
  const auto shadow = [&](float depth) {
    return Shadow{.color = Color::Hex(0x141A33, 0.10f + depth * 0.08f),
                  .offset = {0, -Dp(1 + depth * 2)},
                  .blur = Dp(2 + depth * 4)};
  };
  switch (shadow_) {
    case ShadowState::Off:
      face_->SetShadow({});
      break;
    case ShadowState::Down:
      face_->SetShadow(shadow(0));
      break;
    case ShadowState::Up:
      face_->SetShadow(shadow(1));
      break;
    case ShadowState::PlaceInGrid:
      face_->SetShadow(shadow(0));
      break;
  }
}

void NumberedBrick::SetHighlight(bool /*highlighted*/) { Repaint(); }

void NumberedBrick::SetShadow(ShadowState state) {
  shadow_ = state;
  Repaint();
  // PlaceInGrid casts the same shadow as Down and differs by this punch, which plays on each call.
  if (state == ShadowState::PlaceInGrid) Tween::Punch(GetNode(), 0.08f, style::Motion::kPieceMove);
}

void NumberedBrick::SetHint(bool enabled) { Brick::SetHint(enabled); }

std::optional<MarkPoint::Info> NumberedBrick::MarkInfo() const {
  if (!mark_) return std::nullopt;
  return mark_->Info;
}

void NumberedBrick::SetMark(BrickMark* mark) {
  // A replaced mark is destroyed, but setting the same one again keeps it; null only removes.
  if (mark_ && mark_.Get() != mark) mark_->GetNode().Destroy();
  mark_ = mark;
  if (!mark) return;
  mark->GetNode().SetParent(GetNode(), Keep::PlaceOnScreen);
  mark->GetNode().SetScale(1);
}

void NumberedBrick::DoMergingAnimation(std::function<void()> completion) {
  GetNode().BringToFront();
  if (noAutoDestroy) {
    // A brick that goes on somewhere only swells, and stays whole.
    merge_ = Tween::Punch(GetNode(), 0.25f, kMergeTime).OnComplete(std::move(completion));
    return;
  }
  merge_ = Tween::Together(GetNode(), {Tween::Scale(GetNode(), 1.18f, kMergeTime).Ease(Ease::OutQuad),
                                       Tween::Fade(GetNode(), 0, kMergeTime).Ease(Ease::InQuad)})
               .OnComplete([this, completion = std::move(completion)] {
                 // The flag is read again after the completion, which can therefore still set it
                 // to keep the brick.
                 if (completion) completion();
                 if (!noAutoDestroy) GetNode().Destroy();
               });
}

void NumberedBrick::DoLocalMove(Vec2 target, std::function<void()> completion) {
  move_ = Tween::Move(GetNode(), target, moveDuration).Ease(Ease::Linear).OnComplete(std::move(completion));
}

void NumberedBrick::DoLocalPath(std::vector<Vec2> path, std::function<void()> completion) {
  std::vector<Tween> steps;
  // moveDuration is the time of one step: three points at the default 110 ms take 330 ms.
  for (Vec2 point : path) steps.push_back(Tween::Move(GetNode(), point, moveDuration).Ease(Ease::Linear));
  move_ = Tween::Sequence(GetNode(), steps).OnComplete(std::move(completion));
}

void NumberedBrick::DoFlyToGemCounter() {
  // Without a lookup function or a mark, or when the lookup gives null, the brick is destroyed at
  // once and doesn't fly.
  GemCounter* counter = getGemCounterForFlyAnim_ && mark_ ? getGemCounterForFlyAnim_(mark_->Info) : nullptr;
  if (!counter) {
    GetNode().Destroy();
    return;
  }
  counter->FlyGem(*this);
}

}  // namespace zen::BlockPuzzle
