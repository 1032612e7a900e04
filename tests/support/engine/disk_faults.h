#pragma once

#include "engine/system/files.h"

/// Disks that let the app down, for `Slot<Files>().Intercept(...)`.
namespace zen {

/// Takes no more bytes; everything else works.
inline Files::Interceptor FullDisk() {
  return [](FileStep step, const FilePath&) {
    return step == FileStep::Write ? std::make_error_code(std::errc::no_space_on_device) : std::error_code();
  };
}

/// Lets so many steps through and none after them, as if the process had been killed there.
inline Files::Interceptor DiskThatStopsAfter(int steps) {
  return [steps](FileStep, const FilePath&) mutable {
    return steps-- > 0 ? std::error_code() : std::make_error_code(std::errc::io_error);
  };
}

}  // namespace zen
