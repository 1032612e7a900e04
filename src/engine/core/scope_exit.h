#pragma once

#include <utility>

#include "engine/core/guarded.h"

namespace zen {

/// Runs an action when its scope ends: by return, by exception, or because its coroutine is unwound.
template <class Action>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Action action) : action_(std::move(action)) {}
  ~ScopeExit() { Guarded(action_); }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

 private:
  Action action_;
};

}  // namespace zen
