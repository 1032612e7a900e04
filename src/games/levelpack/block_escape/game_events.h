#pragma once

#include "games/levelpack/block_escape/rules/game_progress.h"
#include "games/levelpack/kit/event_manager.h"

namespace zen::block_escape {

/// Block escape's event hub: "BundleSelected" (BundleInfo*), "PackSelected" (PackInfo*), "ActiveLevelCompleted" and
/// "LevelStarted".
class GameEventManager : public levelpack::EventManager<GameEventManager> {
 public:
  static constexpr char BundleSelected[] = "BundleSelected";
  static constexpr char PackSelected[] = "PackSelected";
  static constexpr char ActiveLevelCompleted[] = "ActiveLevelCompleted";
  static constexpr char LevelStarted[] = "LevelStarted";

 protected:
  levelpack::EventDataTypes GetEventDataTypes() const override {
    return {{BundleSelected, {typeid(BundleInfo*)}},
            {PackSelected, {typeid(PackInfo*)}},
            {ActiveLevelCompleted, {}},
            {LevelStarted, {}}};
  }
};

}  // namespace zen::block_escape
