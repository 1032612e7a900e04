#pragma once

#include <optional>
#include <string_view>

#include "engine/core/log.h"
#include "shell/storage/zentile_simple_storage.h"

namespace zen::Small {

/// The file of a game in progress. `State` is a JSON record with a `bool IsValid() const`. A save costs the main
/// thread only its bytes: the disk's part is done on a job after the frame. A disk that refuses is logged, and play
/// goes on.
template <class State>
struct SavedGame {
  std::string_view key;

  /// None when the file is missing, unreadable or not valid.
  std::optional<State> Load() const {
    auto state = ZentileSimpleStorage::Instance().Load<std::optional<State>>(key);
    if (!state || state->IsValid()) return state;
    Log::Warning("The saved game '{}' is damaged and is ignored", key);
    return std::nullopt;
  }

  void Save(const State& state) const { ZentileSimpleStorage::Instance().TrySaveLater(key, state); }
  void Delete() const { ZentileSimpleStorage::Instance().TryDelete(key); }
};

}  // namespace zen::Small
