/*
 * Hosts a routine on a node made for it in the current scene, awaits it there and then destroys
 * the node; an empty function goes straight to the destruction.
 */
#include "games/levelpack/kit/threads/routine_starter.h"

#include "engine/core/runtime.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"

namespace zen::levelpack {

RoutineStarter& RoutineStarter::StartRoutine(Start routine) {
  auto& starter = Slot<Stage>().Scene().AddChild("routine").Add<RoutineStarter>();
  starter.RunRoutine(std::move(routine));
  return starter;
}

void RoutineStarter::RunRoutine(Start routine) { RunThenLeave(std::move(routine)); }

Routine RoutineStarter::RunThenLeave(Start routine) {
  if (routine) co_await routine(*this);
  GetNode().Destroy();
}

}  // namespace zen::levelpack
