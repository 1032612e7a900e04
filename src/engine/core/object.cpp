/*
 * Marks the shared `Life` as dead, then cancels the tasks listed there.
 */
#include "engine/core/object.h"

#include <utility>

#include "engine/core/task_state.h"

namespace zen {

Object::~Object() { Expire(); }

void Object::Expire() {
  // Cleared first, so that each `Ref` already tests false during the unwinding.
  life_->alive = false;
  CancelTasks(life_->tasks);
}

}  // namespace zen
