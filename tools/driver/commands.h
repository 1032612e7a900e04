#pragma once

#include <string>
#include <string_view>

#include "driver/driver.h"

namespace zen {

/// Carries out one line of the driver's language, and gives the answer as one line of JSON. A line that is malformed
/// or that fails gets an answer too.
std::string Answer(Driver& driver, std::string_view line);

}  // namespace zen
