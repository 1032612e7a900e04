#include "games/small/common/extensions.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/text.h"

namespace zen::Extensions {
namespace {

// These stay floats, because a stored time may be beyond any integer.
float MinutesOf(float time) { return std::trunc(time / 60); }
float SecondsOf(float time) { return std::trunc(std::fmod(time, 60.0f)); }

}  // namespace

std::string ToTimeString(float time) { return FormatMask("{0:00}:{1:00}", MinutesOf(time), SecondsOf(time)); }

std::string ToTimeStringMonospaced(float time, float monospaceWidth) {
  return FormatMask("<mspace={0}>{1:00}</mspace>:<mspace={0}>{2:00}</mspace>", monospaceWidth, MinutesOf(time),
                    SecondsOf(time));
}

int ToInt(std::string_view text) { return ParseNumber<int>(text).value_or(0); }

}  // namespace zen::Extensions
