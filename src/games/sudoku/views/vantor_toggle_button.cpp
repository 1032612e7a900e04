/*
 * Tells a tap from a hold on a digit key by a fill amount that grows while the key is pressed.
 * OnPointerDown notes how the press began, OnUpdate moves the fill and switches the key on when it
 * is full, and OnPointerUp raises a click only for a press that is not spent. Every switch, by
 * hold or by code, ends in OnSwitched, which brings the ring, the label colours and the padlock
 * into line.
 */
#include "games/sudoku/views/vantor_toggle_button.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/core/runtime.h"
#include "games/sudoku/themes/theme_applier.h"
#include "ui/style/cards.h"
#include "ui/style/text.h"

namespace zen::Sudoku {
namespace {

using style::Dp;
using enum Theme::ColorName;

/// Of the ring, per second.
constexpr float kFillSpeed = 2.5f;
/// Once this much of the ring shows, a press is no longer a tap.
constexpr float kHoldFrom = 0.1f;

}  // namespace

void NumberLockIcon::Build(Node& node) {
  ThemeApplier::Keep(node.Add<Box>(kWhite, Box::kPill), &Theme::numberLockColor);
  style::Symbol(node, "lock", style::Tone::Card, Dp(12));
  // The icon starts at no size, so it stays unseen until the lock clip plays.
  node.SetScale(0);
  auto& clips = node.Add<ClipPlayer>();
  // OutBack runs slightly past full size before it settles, which gives the padlock a small
  // bounce.
  clips.Add({"Lock", 200ms, [](Node& icon, float progress) { icon.SetScale(Eased(Ease::OutBack, progress)); }});
  clips.Add({"Unlock", 100ms, [](Node& icon, float progress) { icon.SetScale(1 - progress); }});
}

void NumberLockIcon::ToggleLock(bool on) const { GetNode().Require<ClipPlayer>().Play(on ? "Lock" : "Unlock"); }

void VantorToggleButton::Build(Node& node) {
  style::Raise(node, style::Tone::Card, Dp(10));
  label_ = node.Add<Label>(std::to_string(digit_), TextStyle{.fit = TextFit::Overflow});
  labelColors_ = ThemeApplier::Keep(node.Add<SudokuColorStates>(*label_, SudokuColorStates::Names{Main, NumberLock}));
  // Needs both the label and its colours, so it cannot move above them.
  ShowAsPencil(false);

  Node& ring = node.AddChild("ring");
  ring.Stretch(Insets::All(Dp(1.5f)));
  radialMask_ = ring.Add<Ring>(kWhite, Dp(2.5f));
  ThemeApplier::Keep(*radialMask_, &Theme::numberLockColor);
  SetFill(0);

  Node& lock = node.AddChild("lock");
  lock.Pin(Anchor::kTop, Vec2{Dp(20)}, {0, Dp(13)});
  lockIcon_ = lock.Add<NumberLockIcon>();

  Switched.Connect(*this, [this](bool on, Pace) { OnSwitched(on); });
  StateChanged.Connect(*this, &VantorToggleButton::ShowPress);
}

void VantorToggleButton::SetBehaviourMode(Mode mode) {
  mode_ = mode;
  if (mode == Mode::Button) ResetState();
}

void VantorToggleButton::ResetState() {
  pressed_ = false;
  // A ring may be partly filled while the key is still off, so it is emptied here and not left to
  // the switch below.
  SetFill(0);
  SetOn(false);
}

void VantorToggleButton::ForceLockedState() { SetOn(true); }

void VantorToggleButton::ShowAsPencil(bool pencil) const {
  label_->SetFace(pencil ? Typeface::Medium : Typeface::Bold);
  label_->SetFontSize(pencil ? Dp(19) : Dp(26));
  labelColors_->SetNormalColorName(pencil ? PencilModeNumber : Main);
}

void VantorToggleButton::OnPointerDown(const PointerEvent& event) {
  VantorToggle::OnPointerDown(event);
  // Both flags read the state from before SetOn(false). A touch on a locked key therefore only
  // unlocks it: its release is no tap, and holding on does not fill the ring again.
  spent_ = IsOn();
  pressed_ = !IsOn();
  SetOn(false);
}

void VantorToggleButton::OnPointerUp(const PointerEvent& event) {
  VantorToggle::OnPointerUp(event);
  pressed_ = false;
  if (!event.cancelled && !spent_ && !IsOn()) onClick.Raise();
}

void VantorToggleButton::OnUpdate() {
  // In button mode the ring never fills, so even a long press remains a tap.
  if (mode_ != Mode::Toggle || IsOn()) return;
  // At 2.5 per second a full ring takes 0.4 s. After a release it drains at the same rate, and a
  // new press goes on from what is left.
  const float step = kFillSpeed * static_cast<float>(Slot<Clock>().FrameTime().count());
  SetFill(std::clamp(fillAmount_ + (pressed_ ? step : -step), 0.0f, 1.0f));
  // Tests the arc that shows, which lags behind fillAmount_. A press of 0.1 s reaches a fill of
  // 0.25 and still counts as a tap.
  if (pressed_ && radialMask_->FillAmount() > kHoldFrom) spent_ = true;
  // The exact comparison works because clamp returns its upper bound itself.
  if (fillAmount_ == 1) SetOn(true);
}

void VantorToggleButton::OnDisable() {
  VantorToggle::OnDisable();
  // A key hidden in mid-press may get no release, and its ring would otherwise start filling when
  // it came back.
  pressed_ = false;
}

void VantorToggleButton::OnSwitched(bool on) {
  pressed_ = false;
  SetFill(on ? 1 : 0);
  labelColors_->SetWeights(on ? 1 : 0);
  lockIcon_->ToggleLock(on);
}

void VantorToggleButton::SetFill(float amount) {
  fillAmount_ = amount;
  // The ring holds back at first, so that a tap shows none of it.
  radialMask_->SetFillAmount(amount * Portion(amount, 0.3f, 1));
}

void VantorToggleButton::ShowPress(ControlState state, Pace pace) const {
  Node& node = GetNode();
  // A tween still easing the key back to full size would undo the pressed scale.
  Tween::KillAll(node);
  if (state == ControlState::Pressed) {
    node.SetScale(0.92f);
  } else if (pace == Pace::Instant) {
    node.SetScale(1);
  } else if (node.Scale() != Vec2{1}) {
    Tween::Scale(node, 1, 120ms);
  }
}

}  // namespace zen::Sudoku
