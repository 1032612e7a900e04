/*
 * Splits an absolute address into parts, joins parts into text, and escapes single bytes. Parse
 * consumes the text from the front: each TakeUntil leaves its delimiter in place for the next step
 * to test. The fragment is not kept, so Text does not give it back.
 */
#include "engine/system/url.h"

#include <algorithm>

#include <fmt/format.h>

namespace zen {
namespace {

bool IsLetter(char letter) { return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z'); }

bool IsAlphanumericOr(std::string_view others, char letter) {
  return IsLetter(letter) || (letter >= '0' && letter <= '9') || others.find(letter) != std::string_view::npos;
}

/// Takes off the front of the text, up to the first of the delimiters.
std::string TakeUntil(std::string_view& text, std::string_view delimiters) {
  // Without a delimiter the whole text is taken and nothing remains, so an address with no colon
  // fails the "://" test in Parse.
  std::string taken(text.substr(0, text.find_first_of(delimiters)));
  text.remove_prefix(taken.size());
  return taken;
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
  Url url{.scheme = TakeUntil(text, ":")};
  if (!text.starts_with("://") || url.scheme.empty() || !IsLetter(url.scheme.front())) return std::nullopt;
  for (char& letter : url.scheme) {
    if (!IsAlphanumericOr("+-.", letter)) return std::nullopt;
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  text.remove_prefix(3);
  url.authority = TakeUntil(text, "/?#");
  // The byte is unsigned because a signed char from 0x80 up would be negative and count as a
  // blank.
  if (url.authority.empty() || std::ranges::any_of(url.authority, [](unsigned char byte) { return byte <= ' '; })) {
    return std::nullopt;
  }
  url.path = TakeUntil(text, "?#");
  if (text.starts_with('?')) url.query = TakeUntil(text, "#").substr(1);
  return url;
}

std::string Url::Text() const {
  return fmt::format("{}://{}{}{}{}", scheme, authority, path, query.empty() ? "" : "?", query);
}

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const char letter : text) {
    if (IsAlphanumericOr("-._~", letter)) {
      encoded += letter;
    } else {
      // The cast keeps bytes from 0x80 up from being formatted as negative numbers: 0xC3 becomes
      // %C3.
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
  }
  return encoded;
}

}  // namespace zen
