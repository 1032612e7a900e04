#pragma once

#include <utility>
#include <vector>

#include "engine/animation/state_machine.h"
#include "ui/techart/anim_state_behaviour.h"

namespace zen::Vantor::TechArt {

/// While enabled, passes on the events of all the `AnimStateBehaviour`s of a state machine: the given one, or else the
/// one on its own node.
class AnimStateEventEmitter : public Component {
 public:
  explicit AnimStateEventEmitter(Ref<zen::StateMachine> machine = nullptr) : stateMachine_(std::move(machine)) {}

  zen::StateMachine& StateMachine() const;

  void NotifyStateEntered(int hash) const { OnStateEntered.Raise(hash); }
  void NotifyStateExited(int hash) const { OnStateExited.Raise(hash); }

  Signal<int> OnStateEntered, OnStateExited;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<zen::StateMachine> stateMachine_;
  std::vector<Ref<AnimStateBehaviour>> stateBehaviours_;
};

}  // namespace zen::Vantor::TechArt
