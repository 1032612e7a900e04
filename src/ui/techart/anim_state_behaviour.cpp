/*
 * Filters the state machine's events by the given names and raises them again with the name's
 * hash.
 */
#include "ui/techart/anim_state_behaviour.h"

#include <functional>

#include "engine/animation/state_machine.h"
#include "engine/scene/node.h"

namespace zen::Vantor::TechArt {

// Compare hashes only within one run, as std::hash promises no more; different names may also
// share a number.
int StateHash(std::string_view name) { return static_cast<int>(std::hash<std::string_view>{}(name)); }

void AnimStateBehaviour::OnCreate() {
  const auto relayTo = [this](Signal<int>& event) {
    return [this, &event](const std::string& state) {
      if (states_.contains(state)) event.Raise(StateHash(state));
    };
  };
  auto& machine = GetNode().Require<StateMachine>();
  machine.Entered.Connect(*this, relayTo(OnStateEntered));
  machine.Exited.Connect(*this, relayTo(OnStateExited));
}

}  // namespace zen::Vantor::TechArt
