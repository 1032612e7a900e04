#pragma once

#include <string>

#include "engine/core/task.h"

namespace zen {

enum class SystemAnswer { Yes, No, Dismissed };

/// A prompt of the system's or of a plug-in's own. Each button's node is named by its text in lower case.
struct SystemQuestion {
  std::string icon, title, message;
  std::string yes, no;
};

/// Takes all input until a button is tapped, or the back key dismisses it.
Task<SystemAnswer> AskOverEverything(const SystemQuestion& question);

}  // namespace zen
