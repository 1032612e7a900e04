/*
 * Checks text from markup to pixels: tags are parsed into styled spans, spans are set into lines
 * of glyphs, and a label draws those or finds a link among them. Many cases use `<mspace>`, which
 * gives characters a fixed width, so that expected line breaks and positions can be worked out by
 * hand instead of depending on the font. Tests of pure layout use `TextBlock` directly; those that
 * need a box, a link or a redraw place a `Label` on the canvas.
 */
#include "engine/canvas/label.h"

#include "engine/canvas/localized_label.h"
#include "engine/graphics/draw_list.h"
#include "engine/system/languages.h"
#include "support/engine/canvas_test.h"

namespace zen {
namespace {

using LabelTest = CanvasTest;

// Tags may be left open, and a tag that can't be read stays as text. A closing tag is dropped even
// when its opening one was unreadable: `<color=red>x</color>` shows as `<color=red>x`.
TEST_F(LabelTest, TagsAreReadAndEverythingElseIsText) {
  const std::pair<std::string, std::string> cases[] = {
      {"<b>a</b><i>b<u>c", "abc"},
      {"<mspace=42.5>01</mspace>:<mspace=0.6em>02", "01:02"},
      {"1 < 2 <<b>3 > 2 <", "1 < 2 <3 > 2 <"},
      {"<color=red>x</color><color=#12345G><mspace=nan><>", "<color=red>x<color=#12345G><mspace=nan><>"},
      {EscapeTags("<b>Eve</b><lt>"), "<b>Eve</b><lt>"}};
  for (const auto& [text, shown] : cases) EXPECT_EQ(Label(text).PlainText(), shown);

  // Colours nest, so closing the inner one brings back the outer: a is red, b green, c red again
  // and d has none. The last two of eight digits are the alpha, here 0.
  const auto spans = ParseRichText("<color=#FF0000>a<color=#00FF0000>b</color>c</color>d");
  ASSERT_EQ(spans.size(), 4u);
  EXPECT_EQ(spans[1].color, Color::Hex(0x00FF00, 0));
  EXPECT_EQ(spans[2].color, Color::Hex(0xFF0000));
  EXPECT_FALSE(spans[3].color);
}

TEST_F(LabelTest, FixedWidthAndTabularDigitsKeepAClockStill) {
  // The first cell width is in units and the second in parts of the font size: 2 * 40 + 0.5 * 60 =
  // 110.
  EXPECT_FLOAT_EQ(TextBlock("<mspace=40>11</mspace><mspace=0.5em>8", {.size = 60}).NaturalWidth(), 110);
  const TextStyle tabular{.tabularDigits = true};
  EXPECT_FLOAT_EQ(TextBlock("11", tabular).NaturalWidth(), TextBlock("80", tabular).NaturalWidth());
}

TEST_F(LabelTest, ADigitSitsInTheMiddleOfItsCell) {
  // The box is centred on the origin, so the distance of the ink's middle from the origin is the
  // error itself.
  const auto runs = TextBlock("8", {.size = 100}).SetInto(Rect::Around({0, 0}, {120, 120}));
  const PlacedGlyph glyph = runs.at(0).glyphs.at(0);
  const GlyphCoverage ink = Slot<Fonts>().Rasterize(glyph.id, runs[0].font, 0);
  const Vec2 middle = glyph.position + Vec2{ink.corner} + Vec2{ink.size} / 2.0f;
  EXPECT_LT(glm::length(middle), 1.5f);
}

TEST_F(LabelTest, LinesBreakBetweenWordsAndInsideOnlyThoseThatAreTooLong) {
  // A line holds 50 / 10 = 5 cells. Spaces yield no glyph, so "aa bb" counts 4, and spaces at a
  // break take no room on either line. A word of 7 is cut after 5, and its rest shares the next
  // line with "b", which makes 3.
  const std::pair<std::string, std::vector<std::size_t>> cases[] = {{"aa bb cc", {4, 2}},  {"aaaaa   bb", {5, 2}},
                                                                    {"aaaaaaa b", {5, 3}}, {"aa-bbbb", {3, 4}},
                                                                    {"a\nb c", {1, 2}},    {"", {}}};
  for (const auto& [text, letters] : cases) {
    std::vector<std::size_t> lines;
    for (const TextRun& run : TextBlock("<mspace=10>" + text, {.fit = TextFit::Wrap}).SetInto({{0, 0}, {50, 900}})) {
      lines.push_back(run.glyphs.size());
    }
    EXPECT_EQ(lines, letters) << text;
  }
}

TEST_F(LabelTest, ACentredTextOfTwoLinesLeavesNoWordAloneOnTheSecond) {
  struct Case {
    std::string text;
    TextAlign align;
    std::vector<std::size_t> letters;
  };
  // Ten cells fit on a line. "aaaa bbbb" takes 9 and would leave "cc" alone, so centred text moves
  // "bbbb" down as well: 4 glyphs, then 6. Left-aligned text keeps the plain break of 8 and 2.
  const Case cases[] = {
      {"aaaa bbbb cc", TextAlign::Center, {4, 6}},
      {"aaaa bbbb cc", TextAlign::Left, {8, 2}},
      // Lines of about one length already, three lines, and a word cut for want of room stay as they break.
      {"aaaa bbbb ccccc", TextAlign::Center, {8, 5}},
      {"aaaa bbbb cccc dddd ee", TextAlign::Center, {8, 8, 2}},
      {"aaaaaaaaaaaa b", TextAlign::Center, {10, 3}},
  };
  for (const auto& [text, align, letters] : cases) {
    std::vector<std::size_t> lines;
    const TextStyle style{.align = align, .fit = TextFit::Wrap};
    for (const TextRun& run : TextBlock("<mspace=10>" + text, style).SetInto({{0, 0}, {100, 900}})) {
      lines.push_back(run.glyphs.size());
    }
    EXPECT_EQ(lines, letters) << text;
  }
}

TEST_F(LabelTest, TextShrinksIntoItsBox) {
  // The stray byte at the end isn't valid UTF-8 and must not keep the text from being laid out.
  // Without shrinking, the text is more than 600 wide, as the last check shows, so it has to lose
  // over half its width to fit on one line.
  auto& label = Place(root_, {0, 0}, {300, 120}).Add<Label>("Einstellungen zurücksetzen und neu beginnen \xFF");
  EXPECT_NEAR(label.TextBounds()->Width(), 300, 0.1);
  label.SetFit(TextFit::Wrap);
  EXPECT_LE(label.TextBounds()->Width(), 300.1);
  EXPECT_THAT(label.TextBounds()->Height(), testing::AllOf(testing::Gt(80), testing::Lt(135)));
  label.SetFit(TextFit::Overflow);
  EXPECT_GT(label.TextBounds()->Width(), 600);
}

TEST_F(LabelTest, AVisibleCharacterLimitShowsTheStartOfTheTextWhereItWillStay) {
  auto& label = Place(root_, {0, 0}, {600, 300}).Add<Label>("<b>ab</b> c\u00e9\nd");
  // The space and the line break count as characters but draw nothing: a, b, space, c, é, line
  // break, d. That is why limits 2 and 3 both draw 2 glyphs, and 5 and 6 both draw 4.
  ASSERT_EQ(label.CharacterCount(), 7u);
  const auto glyphsDrawn = [&] {
    DrawList list;
    list.Begin({1080, 1920});
    list.SetState({.transform = label.GetNode().LocalToWorld()});
    label.Draw(list);
    // A glyph is drawn as a quad of four vertices.
    return list.Vertices().size() / 4;
  };
  const Rect whole = *label.TextBounds();
  const std::pair<std::optional<std::size_t>, std::size_t> cases[] = {{0, 0}, {2, 2}, {3, 2},  {5, 4},
                                                                      {6, 4}, {7, 5}, {99, 5}, {{}, 5}};
  for (const auto& [limit, glyphs] : cases) {
    label.SetVisibleCharacters(limit);
    EXPECT_EQ(glyphsDrawn(), glyphs) << limit.value_or(-1);
    // The bounds stay those of the whole text, so letters that are already shown don't shift as
    // the limit grows.
    EXPECT_EQ(*label.TextBounds(), whole);
  }
  RunFrames();
  // Clears the change left by the steps above, so that the next one can only come from the new
  // limit.
  Slot<Stage>().TakePictureChange();
  label.SetVisibleCharacters(3);
  EXPECT_TRUE(Slot<Stage>().TakePictureChange());
}

TEST_F(LabelTest, ALinkIsFoundOnEveryLineThatItCovers) {
  // A line holds 400 / 50 = 8 cells, so the text breaks into "See our" and "terms.", and the link
  // covers parts of both. With y upward, 200 is on the first line and 140 on the second. There x =
  // 375 falls on the full stop, the sixth cell, which is outside the link.
  auto& label = Place(root_, {100, 100}, {400, 140})
                    .Add<Label>(R"(<mspace=50>See <link="https://a.example/?b=c">our terms</link>.)",
                                TextStyle{.align = TextAlign::Left, .fit = TextFit::Wrap});
  EXPECT_EQ(label.LinkAt({150, 200}), std::nullopt);
  EXPECT_EQ(label.LinkAt({350, 200}), "https://a.example/?b=c");
  EXPECT_EQ(label.LinkAt({150, 140}), "https://a.example/?b=c");
  EXPECT_EQ(label.LinkAt({375, 140}), std::nullopt);
}

TEST_F(LabelTest, ALocalizedLabelTranslatesAgainWhenTheLanguageChanges) {
  auto& label = root_.Add<Label>();
  root_.Add<LocalizedLabel>("Text/Common_Yes");
  const std::string translation = Slot<Languages>().Translate("Text/Common_Yes");
  EXPECT_EQ(label.Text(), translation);
  // Overwrites the translation by hand, so that the last check can pass only if the signal makes
  // the component write the text again.
  label.SetText("stale");
  Slot<Languages>().Changed.Raise();
  EXPECT_EQ(label.Text(), translation);
}

}  // namespace
}  // namespace zen
