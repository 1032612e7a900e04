#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zen {

/// Unpacks the bytes of a gzip file. Throws when they are damaged, cut short, or unpack to more than `maxBytes`.
std::string Gunzip(std::string_view packed, std::size_t maxBytes);

}  // namespace zen
