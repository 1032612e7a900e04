#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/core/geometry.h"
#include "engine/core/object.h"
#include "engine/scene/rectangle.h"

namespace zen {

namespace RectExtensions {

/// About its centre.
inline Rect Scale(const Rect& rect, float xFactor, float yFactor) {
  return Rect::Around(rect.Center(), rect.Size() * Vec2{xFactor, yFactor});
}
inline Rect Scale(const Rect& rect, float factor) { return Scale(rect, factor, factor); }

}  // namespace RectExtensions

namespace UiRectExtensions {

/// From the element's bottom left corner to its top right one, wherever turning or mirroring has put them.
inline Rect GetWorldRect(const Rectangle& element) {
  return {element.ToWorld(element.LocalRect().min), element.ToWorld(element.LocalRect().max)};
}

}  // namespace UiRectExtensions

namespace TextExtensions {

/// "1st", "12th", "23rd"; every negative number takes "th".
inline std::string GetOrdinal(int number) {
  const int last = number % 100 / 10 == 1 ? 0 : number % 10;
  return std::to_string(number) + (last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th");
}

inline std::string GetDelimiterFormattedNumber(std::int64_t number) { return FormatNumber(number, "n0"); }

}  // namespace TextExtensions

namespace EngineObjectExtensions {

template <class T>
std::string_view GetObjectStatus(const Ref<T>& object) {
  return object ? "ok" : object.IsStale() ? "dead" : "null";
}

}  // namespace EngineObjectExtensions

namespace VantorDateTimeExtensions {

/// A running count of months, for the distance between two.
inline int TotalMonth(DateTime date) { return date.Year() * 12 + date.Month(); }
/// At midnight, and of no kind.
inline DateTime FirstDayOfMonth(DateTime date) { return {date.Year(), date.Month(), 1}; }
inline std::string ToISODateString(DateTime date) { return FormatDate(date, "yyyy-MM-dd"); }

}  // namespace VantorDateTimeExtensions
}  // namespace zen
