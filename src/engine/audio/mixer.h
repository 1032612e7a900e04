#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace zen {

/// Groups of voices whose loudness is set together, through named parameters in decibels.
class Mixer : public Object {
 public:
  /// At this level and below, a group is not heard.
  static constexpr float kSilence = -80;

  struct Group {
    std::string name;
    std::string volumeParameter;
    float decibels = 0;

    /// The factor on the volume of its voices.
    float Gain() const;
  };

  Ref<const Group> AddGroup(std::string name, std::string volumeParameter);
  /// Empty when there is none.
  Ref<const Group> FindGroup(std::string_view name) const;

  /// Tells whether any group has that parameter.
  bool SetDecibels(std::string_view parameter, float decibels);
  std::optional<float> Decibels(std::string_view parameter) const;

 private:
  std::deque<Group> groups_;
};

}  // namespace zen
