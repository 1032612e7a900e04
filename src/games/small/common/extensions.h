#pragma once

#include <string>
#include <string_view>

namespace zen::Extensions {

/// Seconds as "02:05". The minutes are not capped.
std::string ToTimeString(float time);
/// The same as rich text, in which every digit is that wide.
std::string ToTimeStringMonospaced(float time, float monospaceWidth);
/// 0 for a text that is no 32-bit integer.
int ToInt(std::string_view text);

}  // namespace zen::Extensions
