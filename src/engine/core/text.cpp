/*
 * Handles UTF-8 text, mostly one code point at a time: `TakeCodePoint` takes one off the front of
 * a view, `AppendUtf8` writes one to the end of a string, and case mapping, decoding, encoding and
 * validation are built on these two. Malformed input does not stop the work but becomes the
 * replacement character. `TakeCodePoint` shortens its text by at least a byte, which is what ends
 * the loops around it. Trimming, splitting and replacing work on bytes instead.
 */
#include "engine/core/text.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace zen {
namespace {

/// Every `step`th code point from `first` to `last` is a capital, whose small letter lies `distance` further on.
struct CaseRange {
  char32_t first, last, step, distance;

  // With a step of 2 from 0x100, 0x102 is a capital and 0x103 is not. The lower bound is tested
  // first, as the difference is unsigned.
  bool HasCapital(char32_t letter) const { return letter >= first && letter <= last && (letter - first) % step == 0; }
};

// The gaps matter: 0xD7 is the multiplication sign, which has no case, and 0x3A2 is unassigned.
constexpr std::array<CaseRange, 12> kCaseRanges{{{'A', 'Z', 1, 32},
                                                 {0xC0, 0xD6, 1, 32},
                                                 {0xD8, 0xDE, 1, 32},
                                                 {0x100, 0x12E, 2, 1},
                                                 {0x132, 0x136, 2, 1},
                                                 {0x139, 0x147, 2, 1},
                                                 {0x14A, 0x176, 2, 1},
                                                 {0x179, 0x17D, 2, 1},
                                                 {0x391, 0x3A1, 1, 32},
                                                 {0x3A3, 0x3AB, 1, 32},
                                                 {0x400, 0x40F, 1, 80},
                                                 {0x410, 0x42F, 1, 32}}};

char32_t Small(char32_t letter) {
  for (const CaseRange& range : kCaseRanges) {
    if (range.HasCapital(letter)) return letter + range.distance;
  }
  return letter;
}

char32_t Capital(char32_t letter) {
  for (const CaseRange& range : kCaseRanges) {
    // Reads the table backwards: 0x451 less 80 is 0x401, a capital of the range from 0x400. The
    // first test keeps the unsigned subtraction from wrapping round.
    if (letter >= range.distance && range.HasCapital(letter - range.distance)) return letter - range.distance;
  }
  return letter;
}

std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
  std::string mapped;
  while (!text.empty()) AppendUtf8(mapped, map(TakeCodePoint(text)));
  return mapped;
}

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }
bool IsScalarValue(char32_t value) { return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF); }
std::size_t EncodedLength(char32_t value) { return value < 0x80 ? 1 : value < 0x800 ? 2 : value < 0x10000 ? 3 : 4; }

}  // namespace

std::string_view Trim(std::string_view text, std::string_view characters) {
  // If nothing but `characters` is there, the search gives `npos` and the minimum removes the
  // whole text.
  text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
  // For an emptied text `npos + 1` wraps to 0, which gives an empty view.
  return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty) {
  std::vector<std::string> pieces;
  // The `<=` lets a separator at the end yield a last empty piece: "a," gives "a" and "". An empty
  // text gives one empty piece, if those are kept.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    if (end > start || empty == EmptyPieces::Keep) pieces.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string replaced;
  // An empty `from` would be found again without end, so it leaves the text unchanged.
  for (auto found = text.find(from); !from.empty() && found != text.npos; found = text.find(from)) {
    replaced.append(text.substr(0, found)).append(to);
    // The view moves past the match, so what was put in is not searched again.
    text.remove_prefix(found + from.size());
  }
  return replaced.append(text);
}

std::string ToLower(std::string_view text) { return MapCharacters(text, Small); }
std::string ToUpper(std::string_view text) { return MapCharacters(text, Capital); }

std::string Capitalize(std::string_view text) {
  std::string first;
  // Taking the code point also shortens `text`, so the append below adds just the rest.
  if (!text.empty()) AppendUtf8(first, Capital(TakeCodePoint(text)));
  return first.append(text);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

std::string ToHex(std::string_view bytes) {
  std::string hex;
  // Where `char` is signed, the cast keeps a byte such as 0xFF at 255 instead of -1.
  for (const char byte : bytes) hex += fmt::format("{:02x}", static_cast<unsigned char>(byte));
  return hex;
}

char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  // Bytes from 0x80 to 0xBF can only continue a character, and none from 0xF8 up starts one.
  if (lead < 0xC0 || lead >= 0xF8) return kReplacementCharacter;

  const std::size_t following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  const std::string_view tail = text.substr(0, following);
  // Only the lead is gone by now, so the bytes after it are read afresh and may start a good
  // character.
  if (tail.size() < following || !std::ranges::all_of(tail, IsContinuation)) return kReplacementCharacter;
  // For E2 82 AC, two bytes follow and the mask is 0x0F, which leaves 2; the tail then makes it
  // 0x82 and 0x20AC, the euro sign.
  char32_t value = lead & (0x3F >> following);
  for (const char byte : tail) value = value << 6 | (byte & 0x3F);
  // Turns away surrogates, values above 0x10FFFF and overlong forms: C0 80 decodes to 0, which
  // needs one byte and not two.
  if (!IsScalarValue(value) || EncodedLength(value) != following + 1) return kReplacementCharacter;
  text.remove_prefix(following);
  return value;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
  if (!IsScalarValue(codePoint)) codePoint = kReplacementCharacter;
  constexpr std::array<char32_t, 4> kLeadBits{0x00, 0xC0, 0xE0, 0xF0};
  std::size_t following = EncodedLength(codePoint) - 1;
  // The number of following bytes picks the marker bits: 0x20AC has two, so the lead is 0xE0 |
  // 0x2, or 0xE2.
  text += static_cast<char>(kLeadBits[following] | codePoint >> (6 * following));
  while (following-- > 0) text += static_cast<char>(0x80 | (codePoint >> (6 * following) & 0x3F));
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codePoints;
  while (!text.empty()) codePoints += TakeCodePoint(text);
  return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
  std::string text;
  for (const char32_t codePoint : codePoints) AppendUtf8(text, codePoint);
  return text;
}

bool IsValidUtf8(std::string_view text) {
  while (!text.empty()) {
    const std::size_t before = text.size();
    const char32_t codePoint = TakeCodePoint(text);
    // A malformed byte uses up one byte but gives a character that encodes to three, while a
    // genuine replacement character uses three. The lengths tell them apart.
    if (EncodedLength(codePoint) != before - text.size()) return false;
  }
  return true;
}

// A cut that falls on a continuation byte moves back to the start of its character, so a two-byte
// letter cut to one byte gives an empty text.
std::string_view TruncateUtf8(std::string_view text, std::size_t bytes) {
  while (bytes > 0 && bytes < text.size() && IsContinuation(text[bytes])) --bytes;
  return text.substr(0, bytes);
}

std::optional<bool> ParseBool(std::string_view text) {
  if (EqualsIgnoringCase(Trim(text), "true")) return true;
  if (EqualsIgnoringCase(Trim(text), "false")) return false;
  return std::nullopt;
}

std::string Ordinal(int number) {
  const int lastTwo = std::abs(number) % 100, last = std::abs(number) % 10;
  const char* suffix = "th";
  // 11, 12 and 13 keep "th" in every hundred: 112 gives "112th", but 122 gives "122nd".
  if (lastTwo < 11 || lastTwo > 13) {
    if (last == 1) suffix = "st";
    if (last == 2) suffix = "nd";
    if (last == 3) suffix = "rd";
  }
  return fmt::format("{}{}", number, suffix);
}

}  // namespace zen
