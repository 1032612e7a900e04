/*
 * Plays a screen's open and close animations by setting a trigger and polling the state machine
 * until it reaches the awaited state.
 */
#include "ui/navigation/ui_screen.h"

#include "engine/animation/state_machine.h"
#include "ui/navigation/navigation_screen.h"

namespace zen {
namespace {

constexpr auto kPollInterval = 100ms;

}  // namespace

Task<> UIScreenWithoutIntent::StartOpenAnimation() {
  animator_ = GetNode().Get<StateMachine>();
  if (animator_) animator_->SetTrigger(AnimatorTriggerOpen);
  // Without a state machine the opening ends at once. The reference is tested after each delay,
  // because the node may be destroyed meanwhile.
  while (animator_ && !closed_.IsDone() && !FinishAnimationsTriggered) {
    // The close state counts as well, as a pop can overtake the opening and idle might then never
    // come.
    if (animator_->IsIn(AnimatorStateIdle) || animator_->IsIn(AnimatorStateClose)) break;
    co_await RealDelay(kPollInterval);
  }
}

Task<> UIScreenWithoutIntent::StartCloseAnimation() {
  if (animator_) animator_->SetTrigger(AnimatorTriggerClose);
  while (animator_ && !animator_->IsIn(AnimatorStateOff)) co_await RealDelay(kPollInterval);
}

void UIScreenWithoutIntent::Close() {
  if (!IsClosing()) Navigation->Pop();
}

void UIScreenWithoutIntent::OnAndroidBackPressed() {
  if (AndroidBackClosesScreen) Close();
}

}  // namespace zen
