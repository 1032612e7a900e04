/*
 * Turns marked-up text into spans in one pass from left to right. The parser cuts its input into
 * possible tags and plain stretches and hands both to a writer that holds the current manner. A
 * tag changes only that manner, and the next stretch written opens a span with it, so tags in a
 * row make no empty spans. What the writer refuses as a tag is written as text.
 */
#include "engine/canvas/rich_text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <utility>

#include "engine/core/text.h"

namespace zen {
namespace {

constexpr float kWidestPitch = 1000;

std::optional<Color> ParseColor(std::string_view value) {
  if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = value.data() + value.size();
  // The conversion stops at the first character that is no hex digit, so "#12345G" does not reach
  // the end and is refused.
  if (std::from_chars(value.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // Nine characters carry alpha in the lowest byte: #FF000080 splits into 0xFF0000 and 128 / 255.
  return value.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255);
}

std::optional<TextSpan::Pitch> ParsePitch(std::string_view value) {
  const bool inEms = value.ends_with("em");
  const auto width = ParseNumber<float>(value.substr(0, value.size() - (inEms ? 2 : 0)));
  // Written as a negation so that NaN, which fails both comparisons, is refused too.
  if (!width || !(*width >= 0 && *width <= kWidestPitch)) return std::nullopt;
  return inEms ? TextSpan::Pitch{.ems = *width} : TextSpan::Pitch{.units = *width};
}

std::string_view Unquoted(std::string_view value) {
  const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
  return quoted ? value.substr(1, value.size() - 2) : value;
}

/// Collects spans while the tags change the manner.
class SpanWriter {
 public:
  void Write(std::string_view text) {
    if (text.empty()) return;
    // The flag starts out true, so the first text creates the span that `back()` needs.
    if (std::exchange(changed_, false)) spans_.push_back(manner_);
    spans_.back().text += text;
  }

  /// Returns whether it was a tag.
  bool Apply(std::string_view tag) {
    if (tag == "lt") {
      Write("<");
      return true;
    }
    const auto equals = tag.find('=');
    const bool known =
        equals == std::string_view::npos ? Switch(tag) : Open(tag.substr(0, equals), Unquoted(tag.substr(equals + 1)));
    changed_ |= known;
    return known;
  }

  std::vector<TextSpan> Finish() && { return std::move(spans_); }

 private:
  bool Switch(std::string_view tag) {
    const bool on = !tag.starts_with('/');
    if (!on) tag.remove_prefix(1);
    if (tag == "b") {
      manner_.bold = on;
    } else if (tag == "i") {
      manner_.italic = on;
    } else if (tag == "u") {
      manner_.underline = on;
    } else {
      return !on && Close(tag);
    }
    return true;
  }

  bool Open(std::string_view name, std::string_view value) {
    if (name == "link") {
      manner_.link = value;
    } else if (const auto color = ParseColor(value); color && name == "color") {
      // The outer colour, which may be none, is stacked, so colours nest; closing a link or a
      // pitch just clears it.
      outerColors_.push_back(std::exchange(manner_.color, color));
    } else if (const auto pitch = ParsePitch(value); pitch && name == "mspace") {
      manner_.pitch = pitch;
    } else {
      return false;
    }
    return true;
  }

  bool Close(std::string_view name) {
    if (name == "link") manner_.link.reset();
    if (name == "mspace") manner_.pitch.reset();
    if (name == "color" && !outerColors_.empty()) {
      manner_.color = outerColors_.back();
      outerColors_.pop_back();
    }
    return name == "link" || name == "mspace" || name == "color";
  }

  std::vector<TextSpan> spans_;
  TextSpan manner_;
  std::vector<std::optional<Color>> outerColors_;
  bool changed_ = true;
};

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view text) {
  SpanWriter writer;
  while (!text.empty()) {
    // A second "<" ends the search: in "<a <b>" the "<a " becomes text and <b> still counts.
    const std::size_t end = text.starts_with('<') ? text.find_first_of("<>", 1) : std::string_view::npos;
    if (end != std::string_view::npos && text[end] == '>' && writer.Apply(text.substr(1, end - 1))) {
      text.remove_prefix(end + 1);
    } else {
      // Searching from 1 takes a refused "<" along, so each round consumes something.
      const std::size_t length = std::min(text.find('<', 1), text.size());
      writer.Write(text.substr(0, length));
      text.remove_prefix(length);
    }
  }
  return std::move(writer).Finish();
}

std::string EscapeTags(std::string_view text) {
  std::string escaped;
  for (const char character : text) {
    escaped += character;
    if (character == '<') escaped += "lt>";
  }
  return escaped;
}

}  // namespace zen
