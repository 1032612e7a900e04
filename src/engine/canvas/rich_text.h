#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace zen {

/// A stretch of text in one manner.
struct TextSpan {
  /// Each character is centred in a cell this wide.
  struct Pitch {
    float units = 0, ems = 0;
  };

  std::string text;
  std::optional<Color> color;
  bool bold = false, italic = false, underline = false;
  std::optional<Pitch> pitch;
  std::optional<std::string> link;
};

/// Reads <b>, <i>, <u>, <color=#RRGGBB> or <color=#RRGGBBAA>, <mspace=40> or <mspace=0.6em>, <link="id">, their
/// closing tags, and <lt> for a "<". A tag that is left open holds to the end; anything else is text.
std::vector<TextSpan> ParseRichText(std::string_view text);

/// Makes outside text safe to place in a label's: it will show as it stands.
std::string EscapeTags(std::string_view text);

}  // namespace zen
