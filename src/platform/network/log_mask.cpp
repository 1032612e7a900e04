#include "platform/network/log_mask.h"

#include <algorithm>

namespace zen {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

std::size_t Skip(std::string_view text, std::size_t from, std::string_view letters) {
  return std::min(text.find_first_not_of(letters, from), text.size());
}

/// `escapes` is the number of backslashes before the opening quote: 0 in plain JSON, 1 in JSON inside a string.
std::size_t EndOfString(std::string_view text, std::size_t openingQuote, std::size_t escapes) {
  std::size_t backslashes = 0;
  for (std::size_t at = openingQuote + 1; at < text.size(); ++at) {
    if (text[at] == '"' && backslashes % (2 * escapes + 2) == escapes) return at + 1;
    backslashes = text[at] == '\\' ? backslashes + 1 : 0;
  }
  return text.size();
}

std::size_t EndOfValue(std::string_view text, std::size_t at) {
  int depth = 0;
  while (at < text.size()) {
    const std::size_t quote = Skip(text, at, "\\");
    if (quote == text.size()) break;
    const char letter = text[quote];
    if (letter == '"') {
      at = EndOfString(text, quote, quote - at);
      if (depth == 0) return at;
      continue;
    }
    if (depth == 0 && (letter == ',' || letter == '}' || letter == ']')) return quote;
    if (letter == '{' || letter == '[') ++depth;
    if (letter == '}' || letter == ']') --depth;
    at = quote + 1;
  }
  return text.size();
}

bool EndsWithSecretName(std::string_view text) {
  text = text.substr(0, text.find_last_not_of(" \t\r\n\"'\\") + 1);
  return text.ends_with("token") || text.ends_with("sdk_key");
}

}  // namespace

std::string MaskSecrets(std::string_view body) {
  std::string masked;
  for (std::size_t colon = body.find(':'); colon != std::string_view::npos; colon = body.find(':')) {
    const std::size_t value = Skip(body, colon + 1, kBlanks);
    const bool isSecret = EndsWithSecretName(body.substr(0, colon));
    masked += body.substr(0, value);
    if (isSecret) masked += "\"***\"";
    body.remove_prefix(isSecret ? EndOfValue(body, value) : value);
  }
  return masked += body;
}

}  // namespace zen
