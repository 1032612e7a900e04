/*
 * Rethrows a captured exception to tell its type, and logs it unless it is a cancellation.
 */
#include "engine/core/guarded.h"

#include "engine/core/log.h"
#include "engine/core/task_state.h"

namespace zen {

void ReportUnhandled(const std::exception_ptr& error) {
  try {
    // The pointer must not be null here.
    std::rethrow_exception(error);
  } catch (const TaskCancelled&) {
  } catch (const std::exception& exception) {
    Log::Write(LogKind::Unhandled, exception.what());
  } catch (...) {
    Log::Write(LogKind::Unhandled, "An exception of unknown type");
  }
}

}  // namespace zen
