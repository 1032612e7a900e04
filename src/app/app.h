#pragma once

#include "app/app_options.h"
#include "engine/core/runtime.h"

namespace zen {

/// One run of Zentile: an engine with everything installed, whose first frame opens the lobby.
/// A host or the driver gives it a window and runs its frames.
class App {
 public:
  /// Throws, with one line for the user, when the options cannot be followed.
  explicit App(const AppOptions& options);

 private:
  Runtime runtime_;
};

}  // namespace zen
