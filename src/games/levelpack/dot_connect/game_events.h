#pragma once

#include "games/levelpack/dot_connect/rules/level_data.h"
#include "games/levelpack/packs/pack_events.h"

namespace zen::dot_connect {

/// Dot connect's event hub: the pack games' events, with the move count on "ActiveLevelCompleted" (from the grid),
/// and "StarsIncreased" (no data) when the star total grows. The menus find it as the pack games' hub.
class GameEventManager : public levelpack::PackEvents<LevelData> {
 public:
  static constexpr const char* StarsIncreased = "StarsIncreased";

  static GameEventManager* Instance() {
    return static_cast<GameEventManager*>(levelpack::PackEvents<LevelData>::Instance());
  }

  void SendActiveLevelCompleted(int numMoves) { SendEvent(ActiveLevelCompleted, {numMoves}); }
  void SendLevelStarted() { SendEvent(LevelStarted, {}); }
  void SendStarsIncreased() { SendEvent(StarsIncreased, {}); }

  /// The move count of an "ActiveLevelCompleted"; none when the event carries none.
  static std::optional<int> Moves(const levelpack::EventData& data) {
    const int* moves = data.empty() ? nullptr : std::any_cast<int>(&data.front());
    return moves ? std::optional<int>(*moves) : std::nullopt;
  }

 protected:
  levelpack::EventDataTypes GetEventDataTypes() const override {
    levelpack::EventDataTypes types = levelpack::PackEvents<LevelData>::GetEventDataTypes();
    types[ActiveLevelCompleted] = {typeid(int)};
    types[StarsIncreased] = {};
    return types;
  }
};

}  // namespace zen::dot_connect
