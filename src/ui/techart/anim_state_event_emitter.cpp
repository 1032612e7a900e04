/*
 * Gathers the events of several behaviours into one pair of signals, connecting on enable and
 * disconnecting on disable.
 */
#include "ui/techart/anim_state_event_emitter.h"

#include "engine/scene/node.h"

namespace zen::Vantor::TechArt {

StateMachine& AnimStateEventEmitter::StateMachine() const {
  return stateMachine_ ? *stateMachine_ : GetNode().Require<zen::StateMachine>();
}

void AnimStateEventEmitter::OnEnable() {
  // Behaviours are looked up only here, so one added later is not heard until the next enable.
  for (const auto& component : StateMachine().GetNode().Components()) {
    auto* behaviour = dynamic_cast<AnimStateBehaviour*>(component.get());
    if (!behaviour) continue;
    behaviour->OnStateEntered.Connect(*this, &AnimStateEventEmitter::NotifyStateEntered);
    behaviour->OnStateExited.Connect(*this, &AnimStateEventEmitter::NotifyStateExited);
    stateBehaviours_.emplace_back(behaviour);
  }
}

void AnimStateEventEmitter::OnDisable() {
  // The exchange empties the list, so that the next enable starts afresh.
  for (const auto& behaviour : std::exchange(stateBehaviours_, {})) {
    if (!behaviour) continue;
    behaviour->OnStateEntered.Disconnect(*this);
    behaviour->OnStateExited.Disconnect(*this);
  }
}

}  // namespace zen::Vantor::TechArt
