#pragma once

#include <string>
#include <string_view>

namespace zen {

/// Each gives the 32 raw bytes of the digest; ToHex spells them out.
std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);
/// The 16 raw bytes. Only for names and checks that are made of it already: it guards against no one.
std::string Md5(std::string_view bytes);

}  // namespace zen
