#include "engine/graphics/font.h"

#include "support/engine/engine_test.h"

namespace zen {
namespace {

using FontTest = EngineTest;

float Width(std::string_view text, const Font& font = {}) {
  float width = 0;
  for (const ShapedGlyph& glyph : Slot<Fonts>().Shape(text, font)) width += glyph.advance;
  return width;
}

TEST_F(FontTest, KernsAndCanGiveDigitsOneWidth) {
  EXPECT_LT(Width("AV"), Width("A") + Width("V") - 1);
  EXPECT_LT(Width("11"), Width("00"));
  EXPECT_FLOAT_EQ(Width("11", {.tabularDigits = true}), Width("00", {.tabularDigits = true}));
}

TEST_F(FontTest, ClustersAreByteOffsetsEvenPastBadBytes) {
  std::vector<std::uint32_t> clusters;
  for (const ShapedGlyph& glyph : Slot<Fonts>().Shape("é\xff->", {})) clusters.push_back(glyph.cluster);
  EXPECT_THAT(clusters, testing::ElementsAre(0, 2, 3, 4));
}

TEST_F(FontTest, AnIconsNameIsOneGlyphInTheEmSquare) {
  const Font icons{.face = Typeface::Icons, .size = 24};
  for (const char* name : {"settings", "arrow_back", "filter_1"}) {
    const auto glyphs = Slot<Fonts>().Shape(name, icons);
    ASSERT_EQ(glyphs.size(), 1) << name;
    EXPECT_FLOAT_EQ(glyphs[0].advance, 24);
    const GlyphCoverage coverage = Slot<Fonts>().Rasterize(glyphs[0].id, icons, 0);
    EXPECT_NEAR(coverage.corner.y + coverage.size.y / 2.0, 12, 1) << name;
  }
}

TEST_F(FontTest, CapHeightIsThatOfACapital) {
  const Font font{.face = Typeface::Bold, .size = 100};
  const GlyphCoverage capital = Slot<Fonts>().Rasterize(Slot<Fonts>().Shape("H", font)[0].id, font, 0);
  EXPECT_NEAR(capital.size.y, Slot<Fonts>().Metrics(font).capHeight, 1);
}

}  // namespace
}  // namespace zen
