/*
 * Turns values into text by patterns and fills the places of a mask with them. A number arrives
 * already printed; its pattern is read into a layout, and its decimal digits are then split,
 * rounded, padded and grouped as strings. FillMask walks the mask from left to right and has each
 * place printed through its MaskArgument, whose number patterns lead back to LayOutNumber.
 */
#include "engine/core/format.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/core/text.h"

namespace zen {
namespace {

/// A number's decimal digits. Rounding these, not the binary value, makes 2.675 give 2.68 as a reader expects.
struct Digits {
  bool negative = false;
  std::string whole, fraction;

  static Digits Of(std::string_view printed) {
    const bool negative = printed.starts_with('-');
    const auto number = Split(printed.substr(negative ? 1 : 0), 'e');
    const int exponent = number.size() > 1 ? ParseNumber<int>(number[1]).value_or(0) : 0;
    // A missing point (npos) counts as one after the last digit, so "42" has it at 2; the exponent
    // then shifts it. For "1.5e-07" it lands at -6, so six zeros go in front, giving an empty
    // whole and the fraction "00000015".
    int point = static_cast<int>(std::min(number[0].find('.'), number[0].size())) + exponent;
    std::string all = std::string(std::max(-point, 0), '0') + ReplaceAll(number[0], ".", "");
    point = std::max(point, 0);
    all.resize(std::max<std::size_t>(all.size(), point), '0');
    return {negative, all.substr(0, point), all.substr(point)};
  }

  void Round(std::size_t decimals) {
    bool carry = fraction.size() > decimals && fraction[decimals] >= '5';
    fraction.resize(decimals, '0');
    // The extra leading zero takes the last carry and so ends the loop: 9.99 at one decimal goes
    // from "099" to "100", which is 10.0.
    std::string all = '0' + whole + fraction;
    for (auto digit = all.rbegin(); carry; ++digit) {
      carry = *digit == '9';
      *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }
    // -0.4 at no decimals becomes 0, without its minus.
    if (Trim(all, "0").empty()) negative = false;
    fraction = all.substr(all.size() - decimals);
    whole = all.substr(0, all.size() - decimals);
    // A value below one leaves this empty; leastDigits then decides whether a "0" stands before
    // the point.
    whole.erase(0, whole.find_first_not_of('0'));
  }
};

struct NumberLayout {
  std::size_t leastDigits = 1, leastDecimals = 0, mostDecimals = 0;
  bool grouped = false;
  std::string_view prefix, suffix;
};

std::optional<NumberLayout> StandardLayout(std::string_view pattern) {
  const auto count = ParseNumber<std::uint8_t>(pattern.substr(1));
  // A lone letter takes its default count; a longer pattern whose rest is no number, such as
  // "0.##", is left to be read as a picture.
  if (!count && pattern.size() > 1) return std::nullopt;
  const std::string kind = ToUpper(pattern.substr(0, 1));
  if (kind == "D") return NumberLayout{.leastDigits = std::max<std::size_t>(count.value_or(1), 1)};
  if (kind != "N" && kind != "F") return std::nullopt;
  return NumberLayout{.leastDecimals = count.value_or(2), .mostDecimals = count.value_or(2), .grouped = kind == "N"};
}

std::optional<NumberLayout> LayoutOf(std::string_view pattern) {
  if (pattern.empty()) return std::nullopt;
  if (const auto standard = StandardLayout(pattern)) return standard;
  if (pattern.find_first_of("0#") == pattern.npos) return std::nullopt;

  const std::size_t first = pattern.find_first_of("0#."), end = pattern.find_last_of("0#") + 1;
  const std::string_view picture = pattern.substr(first, end - first);
  // For "$0.0#" the whole is "0" and the fraction ".0#", which asks for one to two decimals; "$"
  // becomes the prefix.
  const std::string_view whole = picture.substr(0, picture.find('.')), fraction = picture.substr(whole.size());
  const auto count = [](std::string_view text, char sign) -> std::size_t { return std::ranges::count(text, sign); };
  return NumberLayout{.leastDigits = count(whole, '0'),
                      .leastDecimals = count(fraction, '0'),
                      .mostDecimals = count(fraction, '0') + count(fraction, '#'),
                      .grouped = Contains(whole, ","),
                      .prefix = pattern.substr(0, first),
                      .suffix = pattern.substr(end)};
}

/// The text for what stands between a mask's braces: index[,width][:pattern].
std::optional<std::string> FillPlace(std::string_view place, std::span<const MaskArgument> arguments) {
  // Only the part before the first colon is split at commas, so the pattern in "{0:#,0}" keeps its
  // own.
  const std::size_t colon = place.find(':');
  const auto head = Split(place.substr(0, colon), ',');
  const auto index = ParseNumber<std::size_t>(head[0]);
  const auto width = ParseNumber<std::int16_t>(head.size() > 1 ? head[1] : "0");
  if (!index || !width || *index >= arguments.size()) return std::nullopt;

  const std::string text = arguments[*index].Print(colon == place.npos ? "" : place.substr(colon + 1));
  // The difference is signed, so a text wider than its place gets no padding instead of a huge
  // count.
  const std::string padding(std::max<std::ptrdiff_t>(std::abs(*width) - std::ssize(DecodeUtf8(text)), 0), ' ');
  return *width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string detail::LayOutNumber(std::string_view printed, std::string_view pattern) {
  if (printed.ends_with("nan")) return "NaN";
  if (printed.ends_with("inf")) return ReplaceAll(printed, "inf", "Infinity");
  const auto layout = LayoutOf(pattern);
  if (!layout) return ToUpper(printed);

  Digits digits = Digits::Of(printed);
  digits.Round(layout->mostDecimals);
  auto& [negative, whole, fraction] = digits;
  if (whole.size() < layout->leastDigits) whole.insert(0, layout->leastDigits - whole.size(), '0');
  while (fraction.size() > layout->leastDecimals && fraction.back() == '0') fraction.pop_back();
  // Goes from the right, so a new comma doesn't shift the positions still to come: 1234567 gets
  // one at 4, then at 1.
  for (auto group = std::ssize(whole) - 3; layout->grouped && group > 0; group -= 3) whole.insert(group, ",");
  return fmt::format("{}{}{}{}{}{}", negative ? "-" : "", layout->prefix, whole, fraction.empty() ? "" : ".", fraction,
                     layout->suffix);
}

std::string FillMask(std::string_view mask, std::span<const MaskArgument> arguments) {
  std::string text;
  while (!mask.empty()) {
    const bool escaped = mask.starts_with("{{") || mask.starts_with("}}");
    const std::size_t close = !escaped && mask.front() == '{' ? mask.find('}') : mask.npos;
    // A place that can't be filled gives up only its "{" here, and the scan goes on right behind
    // it. Filled text goes straight to the output, so braces in a value are not taken for places.
    if (const auto filled = close != mask.npos ? FillPlace(mask.substr(1, close - 1), arguments) : std::nullopt) {
      text += *filled;
      mask.remove_prefix(close + 1);
    } else {
      text += mask.front();
      mask.remove_prefix(escaped ? 2 : 1);
    }
  }
  return text;
}

}  // namespace zen
