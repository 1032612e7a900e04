/*
 * Reports the start and end of play on a level object to analytics, reading the level, score and
 * length from the registered game manager. Both events fetch it through `Manager()`, which logs a
 * warning and gives null when no level is active, so nothing is sent then and the level pointer is
 * not null when they use it.
 */
#include "games/levelpack/rolling_balls/tumblewell_events.h"

#include <fmt/format.h>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "games/levelpack/rolling_balls/game_manager.h"
#include "platform/analytics/analytics.h"
#include "platform/core/sdk.h"

namespace zen::rolling_balls {
namespace {

const GameManager* Manager() {
  const GameManager* manager = GameManager::Registered();
  if (!manager || !manager->ActiveLevel()) {
    Log::Warning("[TumblewellEvents] There is no level being played to report");
    return nullptr;
  }
  return manager;
}

}  // namespace

TumblewellEvents& TumblewellEvents::Context() { return Slot<TumblewellEvents>(); }

void TumblewellEvents::GameStartEvent(zen::GameStartType type, const std::string& screen) {
  const GameManager* manager = Manager();
  if (!manager) return;
  Payload payload{
      {"game_subtype", fmt::format("{}_{}", manager->ActiveLevel()->LevelNumber, manager->ActiveLevelObjIndex() + 1)}};
  SDK::Analytics().LogGameStart(type, screen, std::move(payload));
}

void TumblewellEvents::GameEndEvent(GameEndReason reason, const std::string& screen) {
  const GameManager* manager = Manager();
  if (!manager) return;
  // At index 2 in level 7, leaving reports "7_3", which matches the start event at that index; any
  // other reason reports "7_2".
  const int object = manager->ActiveLevelObjIndex() + (reason == GameEndReason::Discontinue ? 1 : 0);
  Payload payload{{"game_subtype", fmt::format("{}_{}", manager->ActiveLevel()->LevelNumber, object)},
                  {"score", std::to_string(manager->Score())},
                  {"gameLength", ToText(manager->GameLength())}};
  SDK::Analytics().LogGameEnd(reason, screen, std::move(payload));
}

}  // namespace zen::rolling_balls
