#pragma once

#include <optional>

#include "engine/core/date_time.h"

namespace zen {

enum class StatusCode {
  Completed,    ///< An answer below 400 was read, or one of 500 and above arrived.
  Failed,       ///< No usable answer.
  ServerError,  ///< An answer from 400 to 499 was read.
};

/// How an exchange went, whatever its records.
struct ResponseStatus {
  zen::StatusCode StatusCode = StatusCode::Failed;
  int HttpStatusCode = 0;
  DateTime RequestStartTime = DateTime::UtcNow();

  double MillisecondsSinceStart() const {
    return std::chrono::duration<double, std::milli>(DateTime::UtcNow() - RequestStartTime).count();
  }
};

template <class SuccessRecord, class ErrorRecord>
struct ResponseMessage : ResponseStatus {
  std::optional<SuccessRecord> Data;
  std::optional<ErrorRecord> ErrorData;

  bool IsSuccessful() const { return HttpStatusCode == 200 && StatusCode == StatusCode::Completed && Data; }
};

}  // namespace zen
