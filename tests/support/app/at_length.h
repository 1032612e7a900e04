#pragma once

#include <cstdlib>

namespace zen {

/// Whether the reliability tests run whole, and not at a size that takes seconds: ZENTILE_AT_LENGTH=1.
inline bool IsAtLength() { return std::getenv("ZENTILE_AT_LENGTH") != nullptr; }

}  // namespace zen
