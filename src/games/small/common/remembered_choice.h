#pragma once

#include <algorithm>
#include <optional>
#include <ranges>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "shell/storage/zentile_prefs.h"

namespace zen::Small {

/// The picture or the colours of the game in progress: one of a list of things with a `name`, which a preference keeps.
struct RememberedChoice {
  std::string_view key;

  /// An empty list is logged, and changes nothing.
  void DrawFrom(const auto& choices) const {
    if (choices.empty()) return Log::Error("There is nothing to choose from for '{}'", key);
    ZentilePrefs::SetString(key, Slot<Random>().Pick(choices).name);
    ZentilePrefs::Save();
  }

  /// The first of that name, if there is one.
  template <std::ranges::range Choices, class Choice = std::ranges::range_value_t<Choices>>
  std::optional<Choice> FindIn(const Choices& choices) const {
    const auto found = std::ranges::find(choices, ZentilePrefs::GetString(key), &Choice::name);
    if (found == choices.end()) return std::nullopt;
    return *found;
  }
};

}  // namespace zen::Small
