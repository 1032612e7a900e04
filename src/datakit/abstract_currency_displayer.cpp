/*
 * Keeps labels in step with a currency. Each balance signal leads to OnUpdateBalance, which works
 * out the change from the last value seen and hands it to OnChanged, which may start a clip and
 * hold back the new balance.
 */
#include "datakit/abstract_currency_displayer.h"

#include <fmt/format.h>

#include "datakit/ui_animation_static.h"
#include "engine/canvas/label.h"

namespace zen {
namespace {

void Show(const Ref<Node>& carrier, const std::string& text) {
  if (!carrier) return;
  if (auto* label = carrier->Get<Label>()) label->SetPlainText(text);
}

}  // namespace

void CurrencyDisplayerBase::OnChangeValueAnimationEvent() {
  if (lastValue_) ShowValue(*lastValue_);
  // From here until the next clip starts, further changes reach the balance label at once.
  animationBeenCangeValueEvent_ = true;
}

std::string CurrencyDisplayerBase::GetValueFormated(int value) const { return fmt::format("{}", value); }

void CurrencyDisplayerBase::OnStart() {
  if (!valueText) valueText = GetNode();
  // Runs before connecting, with no earlier value, so the first balance appears without a change
  // text or clip.
  OnUpdateBalance();
  Currency().OnBalanceChanged.Connect(*this, &CurrencyDisplayerBase::OnUpdateBalance);
}

void CurrencyDisplayerBase::OnUpdateBalance() {
  const int shown = Currency().BallanceWithPreset();
  if (lastValue_) lastChangeValue_ = shown - *lastValue_;
  lastValue_ = shown;
  if (!lastChangeValue_) return ShowValue(shown);
  ShowChange(*lastChangeValue_);
  OnChanged(*lastChangeValue_);
}

void CurrencyDisplayerBase::OnChanged(int delta) {
  if (animationIsRuning_) {
    // A change during a clip joins the one on show instead of restarting it: +30 followed by +20
    // reads "+50".
    delta += animedDelta_;
  } else if (changeAnimation) {
    Play(*changeAnimation);
  } else if (delta > 0 && increaseAnimation) {
    Play(*increaseAnimation);
  } else if (delta < 0 && decreaseAnimation) {
    Play(*decreaseAnimation);
  }
  animedDelta_ = delta;
  ShowChange(delta);
  // The label keeps the old number until the mark is reached. Without a running clip no mark would
  // come, so the value is shown at once.
  if (changeValueByAnimationEvent && animationIsRuning_ && !animationBeenCangeValueEvent_) return;
  ShowValue(*lastValue_);
}

void CurrencyDisplayerBase::Play(const AnimationClip& clip) {
  // Both flags are set before the clip starts, so that its end callback has the last word.
  animationIsRuning_ = true;
  animationBeenCangeValueEvent_ = false;
  UIAnimationStatic::PlayAnimationOn(GetNode(), clip, Tied(*this, [this] { animationIsRuning_ = false; }));
}

void CurrencyDisplayerBase::ShowValue(int value) const { Show(valueText, GetValueFormated(value)); }

void CurrencyDisplayerBase::ShowChange(int delta) const {
  // Only positive changes get the plus: 30 gives "+30", 0 gives "0" and -5 gives "-5".
  const std::string text = (changeTextHasPlusOnPositive && delta > 0 ? "+" : "") + std::to_string(delta);
  for (const auto& carrier : lastChangeTexts) Show(carrier, text);
}

}  // namespace zen
