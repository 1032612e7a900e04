#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zen {

/// The parts of an absolute address of the form scheme://authority/path?query#fragment.
struct Url {
  std::string scheme;     ///< In lower case.
  std::string authority;  ///< Host and port; never empty.
  std::string path;       ///< Empty, or beginning with "/".
  std::string query;      ///< Without the "?".

  static std::optional<Url> Parse(std::string_view text);
  std::string Text() const;
};

/// Writes every byte but letters, digits and "-._~" as %XX.
std::string PercentEncode(std::string_view text);

}  // namespace zen
