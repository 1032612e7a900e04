#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <string>

#include "support/app/monkey/monkey.h"

namespace zen {

/// How many actions were done at each place that the app has or that was seen.
using Coverage = std::map<std::string, int>;

struct MonkeyReport {
  /// Empty when all went well.
  std::string finding;
  /// Those that were begun.
  int actions = 0;
  std::deque<std::string> lastActions;
  /// Of all the actions and their places: equal for a true replay.
  std::size_t digest = 0;
  Coverage coverage;
};

/// Runs a monkey in a process of its own, so that a crash, a hang and a leak are reported like any other finding.
/// With ZENTILE_TEST_LOG set, each action is printed among the app's log.
MonkeyReport RunMonkey(const MonkeyPlan& plan);

}  // namespace zen
