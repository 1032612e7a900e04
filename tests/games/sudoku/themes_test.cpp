/*
 * Checks that the shipped themes give readable text, and that colour states blend and follow a
 * theme. Readability is a matter of contrast: each theme's inks are paired with the grounds listed
 * beside them, and every pair must reach a ratio of 4.5. The colour state tests read the result
 * from the box that the states drive, so they cover the mixing and the handover together.
 */
#include <cmath>

#include "engine/canvas/box.h"
#include "engine/graphics/picture.h"
#include "games/sudoku/themes/color_states.h"
#include "games/sudoku/themes/theme.h"
#include "support/engine/engine_test.h"

namespace zen::Sudoku {
namespace {

using enum Theme::ColorName;
using style::Tone;

// Relative luminance from 0 for black to 1 for white. The channels are made linear before they are
// weighted, since sRGB values do not grow evenly with light. Alpha is ignored.
float Luminance(Color color) {
  const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

void ExpectReadable(std::string_view where, const std::vector<Color>& inks, const std::vector<Color>& grounds) {
  for (std::size_t ink = 0; ink < inks.size(); ++ink) {
    for (std::size_t ground = 0; ground < grounds.size(); ++ground) {
      // The 0.05 keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21. Taking
      // the larger of the ratio and its inverse lets the ink be lighter or darker than its ground.
      const float ratio = (Luminance(inks[ink]) + 0.05f) / (Luminance(grounds[ground]) + 0.05f);
      EXPECT_GE(std::max(ratio, 1 / ratio), 4.5f) << where << ": ink " << ink << " on ground " << ground;
    }
  }
}

using SudokuThemesTest = EngineTest;

TEST_F(SudokuThemesTest, EveryTextIsReadableOnEveryGround) {
  for (const Theme& theme : ShippedThemes()) {
    SCOPED_TRACE(theme.themeName);
    const style::Palette palette = theme.ToPalette();
    ExpectReadable("board", {theme.defaultNumColor, theme.rightNumColor, theme.wroungNumColor, theme.hintNumColor},
                   {theme.boxNormalColor, theme.boxSelectedColor, theme.boxHighlight, theme.boxSameNumberHighlight,
                    theme.boxWithWorngNum});
    ExpectReadable("pad", {theme.mainColor, theme.pencilModeNumberColor, theme.numberLockColor}, {palette.card});
    ExpectReadable("screens", {palette.ink, palette.softInk, palette.accent, palette.danger},
                   {palette.paper, palette.card, palette[Tone::Inset], palette[Tone::SoftAccent]});
    ExpectReadable("chosen row", {palette.ink}, {palette.line});
    ExpectReadable("button", {palette.onAccent}, {palette.accent, palette.danger});
    ExpectReadable("badge", {palette.onHighlight}, {palette.highlight});
    // A theme may have no background picture, but one that it names has to load.
    if (!theme.mainBackgroundMaterial.empty()) EXPECT_TRUE(Picture::Load(theme.mainBackgroundMaterial));
  }
}

// A value without a mapping yields a glaring colour and a log line instead of a failure.
TEST_F(SudokuThemesTest, AnUnmappedColourIsMagenta) {
  EXPECT_EQ(ShippedThemes().front().GetColorByName(static_cast<Theme::ColorName>(13)), (Color{1, 0, 1}));
  EXPECT_TRUE(Logged("You are asking for 13 color"));
}

TEST_F(SudokuThemesTest, ColourStatesMixByTheirWeightsAndMayKeepTheirAlphas) {
  Node& node = Scene().AddChild("swatch");
  auto& box = node.Add<Box>();
  auto& states = node.Add<ColorStates>(box);
  states.ChangeColors({.normal = {0, 0, 0, 0.5f}, .active = {1, 0, 0}, .disabled = {0, 0, 1}});
  states.SetWeights(0.5f);
  // Half of normal and half of active, alpha included: (0.5 + 1) / 2 = 0.75.
  EXPECT_EQ(box.GetColor(), (Color{0.5f, 0, 0, 0.75f}));
  // The first weight is held to 1, which gives pure red, and the second then mixes in half of the
  // disabled blue.
  states.SetWeights(7, 0.5f);
  EXPECT_EQ(box.GetColor(), (Color{0.5f, 0, 0.5f}));

  states.SetWeights(0);
  // The new green comes with alpha 1, but Alpha::Save keeps the 0.5 of the earlier normal colour.
  states.ChangeColors({.normal = {0, 1, 0}}, Alpha::Save);
  EXPECT_EQ(box.GetColor(), (Color{0, 1, 0, 0.5f}));
}

TEST_F(SudokuThemesTest, ThemedColourStatesWaitForATheme) {
  Node& node = Scene().AddChild("swatch");
  auto& box = node.Add<Box>(kBlack);
  auto& states = node.Add<SudokuColorStates>(box, SudokuColorStates::Names{.normal = Warning});
  // Without a theme the box keeps its colour, and the log names the node.
  states.ApplyCurrentTheme();
  EXPECT_EQ(box.GetColor(), kBlack);
  EXPECT_TRUE(Logged("swatch has no current theme set"));

  states.ChangeColors(ShippedThemes().back());
  EXPECT_EQ(box.GetColor(), ShippedThemes().back().warningColor);
}

}  // namespace
}  // namespace zen::Sudoku
