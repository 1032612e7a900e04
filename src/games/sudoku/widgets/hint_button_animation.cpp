/*
 * Counts down while a game is running and, at zero, triggers a state machine that plays one blink
 * and falls back to rest. Build sets up the states on the node, and OnUpdate finds that machine
 * again to set its trigger.
 */
#include "games/sudoku/widgets/hint_button_animation.h"

#include <cmath>
#include <numbers>

#include "engine/animation/state_machine.h"
#include "engine/canvas/input.h"
#include "engine/core/runtime.h"
#include "engine/scene/node.h"
#include "games/sudoku/model/game_session.h"

namespace zen::Sudoku {
namespace {

constexpr const char* kTrigger = "Trigger";

void Blink(Node& node, float progress) {
  // The parabola is 0 at both ends and 1 halfway, so the node starts and ends at its normal size
  // and angle. At progress 0.25 swell is 0.75 and the sine is -1, which gives a scale of 1.12 and
  // a rotation of -9.
  const float swell = 4 * progress * (1 - progress);
  node.SetScale(1 + 0.16f * swell).SetRotation(12 * swell * std::sin(6 * std::numbers::pi_v<float> * progress));
}

}  // namespace

void HintButtonAnimation::Build(Node& node) {
  node.Add<StateMachine>()
      .AddState({"Idle"})
      .AddState({"Blink", 900ms, Blink})
      .AddTransition({.from = "Idle", .to = "Blink", .trigger = kTrigger})
      .AddTransition({.from = "Blink", .to = "Idle"});
}

void HintButtonAnimation::OnUpdate() {
  // This comes before the check for a pause, so a press on a paused game also restores the full
  // wait.
  if (Slot<Input>().WasPointerPressed()) currentCounter_ = SecondsBeforeHintBlink;
  if (session_->IsGameEnded() || session_->IsGamePaused()) return;
  currentCounter_ -= Slot<Clock>().FrameTime();
  if (currentCounter_ > 0s) return;
  // Starting over here makes the blink return every 20 seconds of play until a press.
  currentCounter_ = SecondsBeforeHintBlink;
  GetNode().Require<StateMachine>().SetTrigger(kTrigger);
}

}  // namespace zen::Sudoku
