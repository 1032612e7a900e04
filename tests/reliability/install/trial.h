#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/system/files.h"

namespace zen {

/// One misfortune, and the check that the app comes through it.
struct Trial {
  std::string name;
  /// Gets an empty data folder, and throws when the app fails.
  std::function<void(const FilePath& folder)> run;
};

/// Runs the work in a process of its own, so that a crash or a hang is a finding like any other. Returns what it threw
/// or how it died; nothing when it ended, or exited, in good order.
std::string FindingOf(const std::function<void()>& work);

/// Fails the test for each trial that has a finding. At length it runs them all; with ZENTILE_TRIAL=TEXT, those whose
/// names hold the text; and otherwise so many, spread evenly.
void RunTrials(const std::vector<Trial>& trials, int usualCount);

}  // namespace zen
