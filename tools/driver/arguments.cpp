/*
 * Reads a command from the front, cutting what each call takes off `rest_`. The views handed out
 * point into the caller's line, which must outlive them.
 */
#include "driver/arguments.h"

#include <algorithm>
#include <utility>

namespace zen {

void Arguments::ExpectEnd() const {
  if (!IsEmpty()) throw DriverError(fmt::format("Unexpected \"{}\"", Trim(rest_)));
}

std::string_view Arguments::Word(std::string_view what) {
  if (IsEmpty()) throw DriverError(fmt::format("Expected {}", what));
  rest_.remove_prefix(rest_.find_first_not_of(kWhiteSpace));
  const std::string_view word = rest_.substr(0, rest_.find_first_of(kWhiteSpace));
  rest_.remove_prefix(word.size());
  return word;
}

std::string_view Arguments::Rest(std::string_view what) {
  if (rest_.size() < 2) throw DriverError(fmt::format("Expected {}", what));
  // Just one character is dropped, so further spaces at the front belong to the text.
  return std::exchange(rest_, {}).substr(1);
}

Vec2 Arguments::Point() {
  constexpr float kFarthest = 100'000;
  // Braces evaluate from left to right, so x is read before y.
  return {Number("an x", -kFarthest, kFarthest), Number("a y", -kFarthest, kFarthest)};
}

}  // namespace zen
