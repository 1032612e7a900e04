/*
 * Shapes a rich text once, on construction, into a single list of glyphs, then breaks, scales and
 * places them for any area without shaping again. Lines are broken at the unscaled size: the width
 * is divided by the scale beforehand, and the positions are multiplied by it afterwards. `SetInto`
 * finds the scale, breaks and balances the lines, and has `SetLine` turn each into runs, one for
 * each stretch of a span.
 */
#include "engine/canvas/text_block.h"

#include <algorithm>
#include <limits>

#include "engine/core/runtime.h"
#include "engine/core/text.h"

namespace zen {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// A text that was given just the width that it asked for must not wrap over a rounding error.
constexpr float kSlack = 0.05f;
/// Halvings of the range of widths that could balance two lines: enough to come within a thousandth of it.
constexpr int kBalancingSteps = 10;
constexpr float kShrinkStep = 0.95f;
// Shrinking goes on while the scale is above this, so it can end just below, at 0.95 to the power
// of 24, about 0.29.
constexpr float kSmallestWrappedScale = 0.3f;

}  // namespace

TextBlock::TextBlock(std::string_view text, const TextStyle& style)
    : style_(style), metrics_(Slot<Fonts>().Metrics(FontOf({}))), spans_(ParseRichText(text)) {
  for (std::size_t span = 0; span < spans_.size(); ++span) {
    std::string_view rest = spans_[span].text;
    for (auto end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
      ShapeLine(rest.substr(0, end), span);
      // A newline takes a character index of its own, which keeps the later indices in step with
      // the text.
      glyphs_.push_back({{}, span, Kind::LineEnd, characterCount_++});
      rest.remove_prefix(end + 1);
    }
    ShapeLine(rest, span);
  }
  // At unlimited width only newlines break, so this finds the widest line as written.
  for (const Line& line : BreakLines(kUnlimited)) naturalWidth_ = std::max(naturalWidth_, line.width);
}

std::string TextBlock::PlainText() const {
  std::string text;
  for (const TextSpan& span : spans_) text += span.text;
  return text;
}

float TextBlock::HeightAt(float width) const { return Leading(BreakLines(width).size()) + metrics_.lineHeight; }

std::vector<TextRun> TextBlock::SetInto(const Rect& area) const {
  const float scale = ScaleToFit(area.Size());
  const auto lines = BreakLines(area.Width() / scale, Balance::Yes);
  const float spare = area.Height() - (Leading(lines.size()) + metrics_.lineHeight) * scale;
  // Text too tall for the area sticks out equally at top and bottom, whatever its alignment.
  const float top = area.max.y - spare * (spare < 0 ? 0.5f : Fraction(style_.verticalAlign));
  // Centres the capitals in the line: a line height of 20 and a cap height of 14 put the baseline
  // 17 below the top, with 3 free on either side.
  float baseline = top - (metrics_.lineHeight + metrics_.capHeight) / 2 * scale;
  std::vector<TextRun> runs;
  for (const Line& line : lines) {
    SetLine(line, {area.min.x + (area.Width() - line.width * scale) * Fraction(style_.align), baseline}, scale, runs);
    baseline -= Leading(2) * scale;
  }
  return runs;
}

Font TextBlock::FontOf(const TextSpan& span) const {
  // A face that is bold already steps up to `ExtraBold`, so that bold spans still stand out.
  const Typeface bolder = style_.face < Typeface::Bold ? Typeface::Bold : Typeface::ExtraBold;
  return {span.bold ? bolder : style_.face, style_.size, style_.italic || span.italic, style_.tabularDigits};
}

void TextBlock::ShapeLine(std::string_view text, std::size_t span) {
  std::string line(text);
  std::erase(line, '\r');
  std::ranges::replace(line, '\t', ' ');
  if (line.empty()) return;
  const std::size_t first = characterCount_;
  // Counted after the carriage returns are removed, so they take no index.
  characterCount_ += DecodeUtf8(line).size();
  const auto& pitch = spans_[span].pitch;
  for (ShapedGlyph shape : Slot<Fonts>().Shape(line, FontOf(spans_[span]))) {
    if (pitch) {
      const float cell = pitch->units + pitch->ems * style_.size;
      // In a cell of 40 a glyph with an advance of 30 moves right by 5.
      shape.offset.x += (cell - shape.advance) / 2;
      shape.advance = cell;
    }
    const std::size_t cluster = std::min<std::size_t>(shape.cluster, line.size());
    const char character = cluster < line.size() ? line[cluster] : '\0';
    const Kind kind = character == ' ' ? Kind::Space : character == '-' ? Kind::Hyphen : Kind::Letter;
    // The cluster is a byte offset, so the characters before it are counted by decoding: after a
    // two-byte letter, cluster 2 is character 1.
    glyphs_.push_back({shape, span, kind, first + DecodeUtf8(std::string_view(line).substr(0, cluster)).size()});
  }
}

std::vector<TextBlock::Line> TextBlock::BreakLines(float width, Balance balance) const {
  // Also catches NaN, zero and negative widths, which set no limit.
  if (style_.fit != TextFit::Wrap || !(width > 0)) width = kUnlimited;
  std::vector<Line> lines;
  std::size_t next = 0;
  // Runs at least once, so an empty text has one empty line. `Leading` subtracts one from the
  // unsigned count and relies on that.
  do {
    lines.push_back(TakeLine(next, width + kSlack, next));
  } while (next < glyphs_.size());
  if (balance == Balance::Yes && style_.align == TextAlign::Center && lines.size() == 2) Balanced(lines);
  return lines;
}

// A centred text of two lines whose second holds only a word or two reads better as two lines of about one length:
// the narrowest width that still takes two lines, and cuts no word, gives them.
void TextBlock::Balanced(std::vector<Line>& lines) const {
  if (lines[1].width * 2 >= lines[0].width || IsCut(lines[0])) return;
  // Two lines cannot both be shorter than their average, so lines of 100 and 20 are searched
  // between 60 and 100.
  float narrow = (lines[0].width + lines[1].width) / 2, wide = lines[0].width;
  for (int step = 0; step < kBalancingSteps; ++step) {
    const float width = (narrow + wide) / 2;
    const auto tried = BreakLines(width);
    if (tried.size() == 2 && !IsCut(tried[0])) {
      // `wide` is always a width that worked, and `lines` keeps the result of the narrowest one so
      // far.
      wide = width;
      lines = tried;
    } else {
      narrow = width;
    }
  }
}

bool TextBlock::IsCut(const Line& line) const {
  // Letters on both sides of the break mean that it falls inside a word.
  return line.end > line.begin && line.end < glyphs_.size() && glyphs_[line.end - 1].kind == Kind::Letter &&
         glyphs_[line.end].kind == Kind::Letter;
}

// Spaces at the end of a line do not count. A word that is longer than the line is cut.
TextBlock::Line TextBlock::TakeLine(std::size_t begin, float width, std::size_t& next) const {
  Line line{begin, begin};
  std::optional<Line> wholeWords;
  std::size_t wordStart = begin;
  float pen = 0;
  for (next = begin; next < glyphs_.size(); ++next) {
    const Glyph& glyph = glyphs_[next];
    if (glyph.kind == Kind::LineEnd) {
      ++next;
      break;
    }
    pen += glyph.shape.advance;
    // A space moves the pen but not the line's end or width; it counts once a visible glyph
    // follows.
    if (glyph.kind == Kind::Space) continue;
    // A word starts after a space or a hyphen, so "well-known" may break behind its hyphen. `line`
    // still ends with the word before.
    if (line.end > begin && glyphs_[next - 1].kind != Kind::Letter) {
      wholeWords = line;
      wordStart = next;
    }
    // The first visible glyph is accepted however narrow the width is, so that every line makes
    // progress.
    if (pen > width && line.end > begin) {
      // Goes back to the start of the word that did not fit. Without an earlier word `next` stays
      // put, and the word is cut here.
      if (wholeWords) next = wordStart;
      return wholeWords.value_or(line);
    }
    line = {begin, next + 1, pen};
  }
  return line;
}

float TextBlock::Leading(std::size_t lineCount) const {
  return static_cast<float>(lineCount - 1) * metrics_.lineHeight * style_.lineSpacing;
}

// A side of no length sets no limit.
float TextBlock::ScaleToFit(Vec2 size) const {
  if (style_.fit == TextFit::Overflow) return 1;
  const auto neededHeight = [&](float scale) {
    return (Leading(BreakLines(size.x / scale).size()) + style_.size) * scale;
  };
  float scale = 1;
  // Shrinking widens the line in unscaled terms and may lower the line count in jumps, so the
  // scale is sought in steps.
  if (style_.fit == TextFit::Wrap) {
    while (size.y > 0 && scale > kSmallestWrappedScale && neededHeight(scale) > size.y + kSlack) scale *= kShrinkStep;
    return scale;
  }
  if (size.x > 0 && naturalWidth_ > size.x + kSlack) scale = size.x / naturalWidth_;
  if (const float height = neededHeight(1); size.y > 0 && height > size.y + kSlack) {
    // The tighter side wins: a width that needs 0.5 and a height that needs 0.8 give 0.5.
    scale = std::min(scale, size.y / height);
  }
  return scale;
}

void TextBlock::SetLine(const Line& line, Vec2 pen, float scale, std::vector<TextRun>& runs) const {
  const float middle = pen.y + metrics_.capHeight / 2 * scale;
  for (std::size_t index = line.begin; index < line.end;) {
    const std::size_t spanIndex = glyphs_[index].span;
    const TextSpan& span = spans_[spanIndex];
    TextRun& run = runs.emplace_back(TextRun{.font = FontOf(span), .color = span.color, .link = span.link});
    run.font.size *= scale;
    const float left = pen.x;
    for (; index < line.end && glyphs_[index].span == spanIndex; ++index) {
      const Glyph& glyph = glyphs_[index];
      // Spaces yield no glyph but still move the pen, so the bounds and the underline run through
      // them.
      if (glyph.kind != Kind::Space) {
        run.glyphs.push_back({glyph.shape.id, pen + glyph.shape.offset * scale});
        run.characters.push_back(glyph.character);
      }
      pen.x += glyph.shape.advance * scale;
    }
    const auto strip = [&](float y, float height) {
      return Rect::Around({(left + pen.x) / 2, y}, {pen.x - left, height * scale});
    };
    run.bounds = strip(middle, metrics_.lineHeight);
    if (span.underline) run.underline = strip(pen.y - metrics_.underlineOffset * scale, metrics_.underlineThickness);
  }
}

}  // namespace zen
