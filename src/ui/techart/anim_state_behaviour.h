#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace zen::Vantor::TechArt {

/// The number by which state events name a state.
int StateHash(std::string_view name);

/// Tells when the state machine on its node enters and leaves the given states.
class AnimStateBehaviour : public Component {
 public:
  explicit AnimStateBehaviour(std::set<std::string> states) : states_(std::move(states)) {}

  /// With the `StateHash`.
  Signal<int> OnStateEntered, OnStateExited;

 private:
  void OnCreate() override;

  std::set<std::string> states_;
};

}  // namespace zen::Vantor::TechArt
