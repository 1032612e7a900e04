#pragma once

#include <stdexcept>

namespace zen {

/// The driver was asked for something that it cannot do. It is no fault of the app.
struct DriverError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace zen
