/*
 * Draws the pictures of the tutorial from tiles, discs and symbols on a sheet, without any real
 * game state. HowToPlayPages hands out a table, in page order, that pairs a page's name with the
 * function that draws it. The pages on input, notes and help build on the same box of nine tiles,
 * and the last two of these add the row of tools below it. The digits are chosen by hand to show
 * one situation each, so digits, marked places and notes have to be changed together.
 */
#include "games/sudoku/screens/how_to_play_pages.h"

#include <array>

#include "games/sudoku/screens/parts/drawing.h"
#include "games/sudoku/screens/parts/pictures.h"
#include "ui/style/style.h"

namespace zen::Sudoku {
namespace {

using Drawing::kAccented;
using Drawing::kHighlighted;
using Drawing::Spot;
using style::Dp;
using style::Tone;

// Nine cells of 27 make a board of 243, which with its rim of 14 comes to 257 and still fits the
// sheet's height of 262.
constexpr float kCell = 27, kToolsY = -100;

void DrawGridLines(Node& sheet) {
  for (int line = 1; line < 9; ++line) {
    const float at = (static_cast<float>(line) - 4.5f) * kCell;
    const bool partsBoxes = line % 3 == 0;
    const float thickness = partsBoxes ? 1.5f : 1;
    const Tone tone = partsBoxes ? Tone::SoftInk : Tone::Line;
    style::Fill(Spot(sheet, {at, 0}, {thickness, 9 * kCell}), tone);
    style::Fill(Spot(sheet, {0, at}, {9 * kCell, thickness}), tone);
  }
}

/// A board with one row, one column and one box complete.
void DrawGoal(Node& sheet) {
  constexpr std::array<std::string_view, 9> kRows{"4...9..6.", "256318794", "..7..4.5.", ".7..3..4.", "..2...97.",
                                                  "6...7..3.", "738..9.2.", "164.2..8.", "9256...1."};
  // These indexes count from 0 and must point at a row and a column that have no "." in kRows. The
  // third complete group is the lower left box, which inBox picks out below.
  constexpr int kFullRow = 1, kFullColumn = 7;
  style::Raise(Spot(sheet, {0, 0}, Vec2{9 * kCell + 14}), Tone::Card, Dp(16));
  DrawGridLines(sheet);
  for (int row = 0; row < 9; ++row) {
    for (int column = 0; column < 9; ++column) {
      const char digit = kRows[row][column];
      if (digit == '.') continue;
      const bool inLine = row == kFullRow || column == kFullColumn, inBox = row >= 6 && column < 3;
      // Row 0 is the top one: row 0, column 0 lands at (-4, 4) * 27 = (-108, 108). The cell is 3
      // smaller than its place, so that a coloured fill leaves the grid lines visible.
      Node& cell = Spot(sheet, Vec2(column - 4, 4 - row) * kCell, Vec2{kCell - 3});
      const auto colors = inLine ? kAccented : inBox ? kHighlighted : Drawing::Colors{.ink = Tone::SoftInk};
      style::Fill(cell, colors.fill, Dp(6));
      Drawing::Digit(cell, digit, colors.ink);
    }
  }
}

/// Nine tiles above the row of tools, the middle one in colours of its own.
std::array<Ref<Node>, 9> DrawBox(Node& sheet, std::string_view digits, Drawing::Colors middle) {
  std::array<Ref<Node>, 9> tiles;
  for (int place = 0; place < 9; ++place) {
    // Place 0 is at the top left, (-1, 1) * 62 + (0, 36) = (-62, 98). Tiles of 56 at steps of 62
    // leave gaps of 6, and the shift by 36 makes room for the tools.
    const Vec2 center = Vec2(place % 3 - 1, 1 - place / 3) * 62.0f + Vec2{0, 36};
    tiles[place] = Drawing::Tile(sheet, center, 56, digits[place], place == 4 ? middle : Drawing::Colors{});
  }
  return tiles;
}

// The accented key is the digit of the middle tile, 7. It is the key with index 6, at x = 31 * (6
// - 4) = 62, and the hand at x = 65 points to it from just below.
void DrawInput(Node& sheet) {
  DrawBox(sheet, "528673149", kHighlighted);
  for (int key = 0; key < 9; ++key) {
    const char digit = static_cast<char>('1' + key);
    Drawing::Tile(sheet, Vec2(31 * (key - 4), kToolsY + 8), 27, digit, digit == '7' ? kAccented : Drawing::Colors{});
  }
  style::Symbol(Spot(sheet, {65, kToolsY - 18}, Vec2{36}), "touch_app", Tone::Ink, Dp(36));
}

// The four discs stand at -93, -31, 31 and 93, evenly about the centre. As `chosen` is a
// string_view, icons are compared by their text and not by pointer.
void DrawTools(Node& sheet, std::string_view chosen) {
  float x = -93;
  for (const char* icon : {"undo", "backspace", "edit", "lightbulb"}) {
    Drawing::Disc(sheet, {x, kToolsY}, 48, icon, icon == chosen ? kAccented : Drawing::Colors{});
    x += 62;
  }
}

// The tiles that get notes are the four empty ones, places 1, 3, 4 and 7, and the notes use only
// 2, 4, 6 and 7, the digits missing from the box.
void DrawNotes(Node& sheet) {
  const auto tiles = DrawBox(sheet, "5.8..31.9", kHighlighted);
  Drawing::Notes(*tiles[1], "24");
  Drawing::Notes(*tiles[3], "267");
  Drawing::Notes(*tiles[4], "2467", Tone::OnHighlight);
  Drawing::Notes(*tiles[7], "46");
  DrawTools(sheet, "edit");
}

void DrawHelp(Node& sheet) {
  // The 9 in the middle repeats the one at the lower right, which makes it the mistake. The cross
  // sits near the middle tile's upper right corner.
  DrawBox(sheet, "5286931.9", {Tone::Card, Tone::Danger});
  Drawing::Disc(sheet, {24, 60}, 22, "close", {Tone::Danger, Tone::Card});
  DrawTools(sheet, "lightbulb");
}

void DrawDaily(Node& sheet) {
  // Days 0 to 3 get stars, day 4 is the accented one and shows "5", and the rest are plain. The
  // pill radius turns the square tiles into discs like the stars.
  constexpr int kDaysWon = 4;
  Drawing::Prize(sheet, {0, 30}, 144, 220).SetPicture(TrophyContainer::GetTrophySprite(DateTime::Today()));
  for (int day = 0; day < 7; ++day) {
    const Vec2 center(40 * (day - 3), kToolsY + 8);
    if (day < kDaysWon) {
      Drawing::Disc(sheet, center, 34, "star", kHighlighted);
    } else {
      const auto colors = day == kDaysWon ? kAccented : Drawing::Colors{};
      Drawing::Tile(sheet, center, 34, static_cast<char>('1' + day), colors).Require<Box>().SetRadius(Box::kPill);
    }
  }
}

}  // namespace

std::span<const HowToPlayPage> HowToPlayPages() {
  // Static, since the returned span only points at the table, which has to outlive the call.
  static constexpr std::array<HowToPlayPage, 5> kPages{
      {{"Goal", DrawGoal}, {"Input", DrawInput}, {"Notes", DrawNotes}, {"Help", DrawHelp}, {"Daily", DrawDaily}}};
  return kPages;
}

}  // namespace zen::Sudoku
