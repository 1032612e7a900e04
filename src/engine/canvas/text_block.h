#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/rich_text.h"
#include "engine/graphics/font.h"

namespace zen {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// The share of the spare room that lies before the text.
constexpr float Fraction(TextAlign align) { return static_cast<float>(align) / 2; }
constexpr float Fraction(VerticalAlign align) { return static_cast<float>(align) / 2; }

enum class TextFit {
  /// Breaks only at line ends, and gets smaller where it would not fit.
  Shrink,
  /// Also breaks between words, and gets smaller where the lines would be too many.
  Wrap,
  /// Breaks only at line ends, and keeps its size.
  Overflow,
};

struct TextStyle {
  float size = 48;
  Typeface face = Typeface::Medium;
  TextAlign align = TextAlign::Center;
  TextFit fit = TextFit::Shrink;
  /// A line is centred by the height of its capitals and digits.
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  /// A factor on the font's own distance between lines.
  float lineSpacing = 1;
  bool tabularDigits = false;
  bool italic = false;
  /// Kept free inside the node, and added to the size that it asks for.
  Insets padding;

  bool operator==(const TextStyle&) const = default;
};

/// The glyphs of one span on one line, in their places.
struct TextRun {
  std::vector<PlacedGlyph> glyphs;
  /// For each glyph, the place in the plain text of the first character that it stands for, counted in characters.
  std::vector<std::size_t> characters;
  Font font;
  std::optional<Color> color;
  std::optional<std::string> link;
  /// As wide as its glyphs advance, and a line high.
  Rect bounds;
  std::optional<Rect> underline;
};

/// Rich text, shaped once, that can be measured and set into any rectangle. It leaves the padding to its user.
class TextBlock {
 public:
  TextBlock(std::string_view text, const TextStyle& style);

  std::string PlainText() const;
  /// Of the plain text, a line end included.
  std::size_t CharacterCount() const { return characterCount_; }
  /// Of its longest line, unwrapped.
  float NaturalWidth() const { return naturalWidth_; }
  float HeightAt(float width) const;
  std::vector<TextRun> SetInto(const Rect& area) const;

 private:
  enum class Kind { Letter, Hyphen, Space, LineEnd };

  struct Glyph {
    ShapedGlyph shape;
    std::size_t span;
    Kind kind;
    std::size_t character = 0;
  };

  struct Line {
    std::size_t begin = 0, end = 0;
    float width = 0;
  };

  Font FontOf(const TextSpan& span) const;
  void ShapeLine(std::string_view text, std::size_t span);
  enum class Balance { No, Yes };

  std::vector<Line> BreakLines(float width, Balance balance = Balance::No) const;
  void Balanced(std::vector<Line>& lines) const;
  /// Ends inside a word that was too long for it.
  bool IsCut(const Line& line) const;
  Line TakeLine(std::size_t begin, float width, std::size_t& next) const;
  float Leading(std::size_t lineCount) const;
  float ScaleToFit(Vec2 size) const;
  void SetLine(const Line& line, Vec2 pen, float scale, std::vector<TextRun>& runs) const;

  TextStyle style_;
  FontMetrics metrics_;
  std::vector<TextSpan> spans_;
  std::vector<Glyph> glyphs_;
  float naturalWidth_ = 0;
  std::size_t characterCount_ = 0;
};

}  // namespace zen
