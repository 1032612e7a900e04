#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

// Texts are UTF-8, and nothing here depends on the process's locale. Formatting is in format.h.

namespace zen {

inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

std::string_view Trim(std::string_view text, std::string_view characters = kWhiteSpace);
inline bool IsBlank(std::string_view text) { return Trim(text).empty(); }
inline bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

enum class EmptyPieces { Keep, Drop };
std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty = EmptyPieces::Keep);

std::string Join(const auto& pieces, std::string_view separator) {
  return fmt::format("{}", fmt::join(pieces, separator));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Case is known for the Latin, Greek and Cyrillic letters; anything else stays as it is.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
/// The text with its first character in upper case.
std::string Capitalize(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// The English ordinal of a number: "1st", "2nd", "3rd", "4th", "11th", "21st".
std::string Ordinal(int number);

/// Two lower-case hexadecimal digits for each byte.
std::string ToHex(std::string_view bytes);

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Removes the first character of a non-empty text and gives it. A malformed byte gives the replacement character.
char32_t TakeCodePoint(std::string_view& text);
void AppendUtf8(std::string& text, char32_t codePoint);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);
bool IsValidUtf8(std::string_view text);
/// The longest beginning of at most that many bytes that cuts no character in two.
std::string_view TruncateUtf8(std::string_view text, std::size_t bytes);

/// The whole text as a finite decimal number that fits the type. White space around it and a plus sign are allowed.
template <class Number>
  requires std::integral<Number> || std::floating_point<Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

/// "true" or "false", in either case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace zen
