/*
 * Runs one clip at a time on the node and changes clips by triggers, flags, integers and the
 * clip's end. Setting a parameter, `Play` and the passing of time all lead to `Settle`, which
 * picks the next state and has `Enter` replace the run and raise the signals. `requested_` carries
 * that state between them and outranks the transitions. The frame loop calls `Step` only while the
 * machine is awake.
 */
#include "engine/animation/state_machine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/clip_run.h"
#include "engine/core/frame_loop.h"
#include "engine/core/runtime.h"
#include "engine/scene/node.h"

namespace zen {
namespace {

// States without length can form a ring, which must not hold up the frame.
constexpr int kMostTransitionsAtOnce = 16;

bool Holds(int integer, Compare compare, int value) {
  switch (compare) {
    case Compare::Equal:
      return integer == value;
    case Compare::NotEqual:
      return integer != value;
    case Compare::Greater:
      return integer > value;
    case Compare::Less:
      return integer < value;
  }
  return false;
}

}  // namespace

StateMachine& StateMachine::AddState(AnimationClip clip) {
  const auto state = std::make_shared<const AnimationClip>(std::move(clip));
  // Only requested here and entered by a later `Settle`, so transitions can be added before
  // `Entered` is raised.
  if (states_.empty()) requested_ = state;
  states_[state->name] = state;
  Wake();
  return *this;
}

StateMachine& StateMachine::AddTransition(Transition transition) {
  if (!transition.from.empty()) State(transition.from);
  // Looked up for the exception alone. States are never removed, so `states_.at` in `Settle` finds
  // the target later.
  State(transition.to);
  if (transition.trigger.empty() && transition.flag.empty() && transition.integer.empty()) transition.afterClip = true;
  transitions_.push_back(std::move(transition));
  Wake();
  return *this;
}

void StateMachine::SetTrigger(std::string_view name) {
  triggers_.emplace(name);
  Settle();
}

void StateMachine::ResetTrigger(std::string_view name) { triggers_.erase(std::string(name)); }

void StateMachine::SetFlag(std::string_view name, bool value) {
  if (value) {
    flags_.emplace(name);
  } else {
    flags_.erase(std::string(name));
  }
  Settle();
}

void StateMachine::SetInteger(std::string_view name, int value) {
  integers_.insert_or_assign(std::string(name), value);
  Settle();
}

int StateMachine::Integer(std::string_view name) const {
  const auto found = integers_.find(name);
  return found == integers_.end() ? 0 : found->second;
}

void StateMachine::Play(std::string_view state) {
  requested_ = State(state);
  Settle();
}

std::string_view StateMachine::StateName() const {
  if (run_) return run_->Clip().name;
  return requested_ ? requested_->name : std::string_view();
}

float StateMachine::Progress() const { return run_ ? run_->Progress() : 0; }

void StateMachine::Advance(Seconds span) {
  Settle();
  // The copy keeps the run alive when something it calls enters another state and so replaces
  // `run_`.
  if (const auto run = run_) run->Advance(GetNode(), span);
  Settle();
}

void StateMachine::Finish() {
  // A transition that already applies goes first, so the time skipped is what remains of the state
  // it leads to.
  Settle();
  if (run_ && !run_->Loops()) Advance(run_->Remaining());
}

std::shared_ptr<const AnimationClip> StateMachine::State(std::string_view name) const {
  const auto found = states_.find(name);
  if (found == states_.end()) throw std::invalid_argument("There is no animation state '" + std::string(name) + "'");
  return found->second;
}

bool StateMachine::Applies(const Transition& transition) const {
  const bool triggered = !transition.trigger.empty();
  // With neither `from` nor trigger a transition does not lead from its target to itself; a flag
  // that stays set would otherwise enter the state again and again. A trigger may restart it,
  // because it is used up.
  const bool leadsFromHere = transition.from.empty() ? triggered || !IsIn(transition.to) : IsIn(transition.from);
  return leadsFromHere && (!triggered || triggers_.contains(transition.trigger)) &&
         (transition.flag.empty() || Flag(transition.flag) == transition.flagValue) &&
         (transition.integer.empty() || Holds(Integer(transition.integer), transition.compare, transition.value)) &&
         (!transition.afterClip || run_->HasEnded());
}

// What a hook or a mark asks for meanwhile is picked up by the loop that is already running.
void StateMachine::Settle() {
  if (states_.empty() || std::exchange(settling_, true)) return;
  for (int taken = 0; taken < kMostTransitionsAtOnce; ++taken) {
    if (!requested_) {
      const auto way = std::ranges::find_if(transitions_, [this](const Transition& each) { return Applies(each); });
      if (way == transitions_.end()) break;
      // Used up before the state is entered, so a hook that sets it anew keeps it for the next
      // round.
      triggers_.erase(way->trigger);
      requested_ = states_.at(way->to);
    }
    Enter(std::exchange(requested_, nullptr));
  }
  settling_ = false;
}

void StateMachine::Enter(std::shared_ptr<const AnimationClip> state) {
  if (run_) {
    run_->Abandon();
    Exited.Raise(run_->Clip().name);
  }
  run_ = std::make_shared<ClipRun>(state);
  Wake();
  Entered.Raise(state->name);
  run_->Advance(GetNode(), Seconds{0});
}

void StateMachine::Wake() {
  if (!std::exchange(awake_, true)) Slot<FrameLoop>().At(Phase::Animation).Connect(*this, &StateMachine::Step);
}

void StateMachine::Step() {
  Advance(Slot<Clock>().FrameTime());
  // Goes to sleep when the clip is at rest, or when it has ended while `IsRunning()` is false.
  // `Enter` and `OnEnable` connect it again.
  if (run_ && !run_->IsAtRest() && (IsRunning() || !run_->HasEnded())) return;
  awake_ = false;
  Slot<FrameLoop>().At(Phase::Animation).Disconnect(*this);
}

}  // namespace zen
