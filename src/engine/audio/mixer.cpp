/*
 * Looks groups up by name or by parameter, where the first one added wins, while setting a level
 * reaches each group that shares the parameter.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace zen {

// Every 20 decibels are a factor of ten: -20 gives 0.1, and 0 gives 1.
float Mixer::Group::Gain() const { return decibels > kSilence ? std::pow(10.0f, decibels / 20) : 0; }

Ref<const Mixer::Group> Mixer::AddGroup(std::string name, std::string volumeParameter) {
  groups_.push_back({std::move(name), std::move(volumeParameter)});
  // A deque does not move its elements when it grows at the end, so references given out earlier
  // stay valid.
  return {groups_.back(), *this};
}

Ref<const Mixer::Group> Mixer::FindGroup(std::string_view name) const {
  const auto found = std::ranges::find(groups_, name, &Group::name);
  if (found == groups_.end()) return nullptr;
  return {*found, *this};
}

bool Mixer::SetDecibels(std::string_view parameter, float decibels) {
  for (Group& group : groups_) {
    if (group.volumeParameter == parameter) group.decibels = decibels;
  }
  return Decibels(parameter).has_value();
}

std::optional<float> Mixer::Decibels(std::string_view parameter) const {
  const auto found = std::ranges::find(groups_, parameter, &Group::volumeParameter);
  return found == groups_.end() ? std::nullopt : std::optional(found->decibels);
}

}  // namespace zen
