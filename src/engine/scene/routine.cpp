/*
 * Tracks a coroutine with its owner while the owner's node is active, and otherwise cancels it.
 */
#include "engine/scene/routine.h"

#include "engine/scene/node.h"

namespace zen {

void Routine::Enrol(Component& owner, const std::shared_ptr<TaskState>& state) {
  if (owner.GetNode().IsActive()) {
    TrackTask(owner.routines_, state);
  } else {
    state->Cancel();
  }
}

}  // namespace zen
