#pragma once

#include <string>
#include <string_view>

namespace zen {

/// The body with "***" for the value of every member whose name ends in "token" or "sdk_key". It need not be valid
/// JSON, and JSON that is quoted inside a string is masked too.
std::string MaskSecrets(std::string_view body);

}  // namespace zen
