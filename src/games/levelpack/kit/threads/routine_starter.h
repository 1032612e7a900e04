#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace zen::levelpack {

/// Runs a routine on an object of its own, which goes when the routine ends: so a routine can outlive the component
/// that started it. The routine belongs to the starter, and ends with it, as with the scene.
class RoutineStarter : public Component {
 public:
  /// Makes the routine on the starter it is handed: `[list](Component& host) { return Follow(host, list); }`.
  using Start = std::function<Routine(Component& host)>;

  /// On a new object named "routine" in the current scene.
  static RoutineStarter& StartRoutine(Start routine);
  /// Runs it here; this starter's object goes when it ends.
  void RunRoutine(Start routine);

 private:
  Routine RunThenLeave(Start routine);
};

}  // namespace zen::levelpack
