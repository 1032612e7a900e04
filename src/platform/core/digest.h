#pragma once

#include <string>
#include <string_view>

namespace zen {

/// Each gives the 32 raw bytes of the digest; ToHex spells them out.
std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);

}  // namespace zen
