#pragma once

#include <exception>

namespace zen {

/// Writes an exception that nothing handled to the log. A cancellation is no failure, and is passed over.
void ReportUnhandled(const std::exception_ptr& error);

/// Runs somebody else's code: what it throws is reported as unhandled, and the app goes on.
template <class Action>
void Guarded(Action&& action) {
  try {
    action();
  } catch (...) {
    ReportUnhandled(std::current_exception());
  }
}

}  // namespace zen
