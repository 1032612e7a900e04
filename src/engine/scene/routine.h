#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace zen {

/// The result type of a component's coroutine that also stops when the component's node is deactivated, on `Cancel`
/// and on `StopAllRoutines`. On an inactive node it does not begin.
class Routine : public Task<> {
 public:
  struct promise_type : detail::ResultPromise<void> {
    template <class... Parameters>
    explicit promise_type(Component& owner, Parameters&...) : ResultPromise(&owner) {
      Enrol(owner, State());
    }

    Routine get_return_object() { return Routine(State()); }
  };

  using Task::Task;

 private:
  static void Enrol(Component& owner, const std::shared_ptr<TaskState>& state);
};

}  // namespace zen
