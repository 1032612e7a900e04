/*
 * Builds the upper half of a win screen on top of a split page: a prize with sparkles around it,
 * then the title and an empty subtitle. The page's foot is left for the screen that uses it, which
 * also sets the subtitle's words. It supplies the home action too, and GoHome is there for leaving
 * by way of an ad.
 */
#include "games/sudoku/screens/parts/win_page.h"

#include <array>

#include "games/sudoku/screens/parts/drawing.h"
#include "games/sudoku/services/sudoku_ad_manager.h"
#include "games/sudoku/sudoku_application.h"
#include "ui/style/style.h"

namespace zen::Sudoku {
namespace {

void ScatterSparkles(Node& sheet) {
  struct Sparkle {
    Vec2 center;
    float side;
    style::Tone tone;
  };
  constexpr std::array<Sparkle, 6> kSparkles{{{{-104, 52}, 28, style::Tone::Highlight},
                                              {{100, 66}, 20, style::Tone::Accent},
                                              {{116, -14}, 30, style::Tone::Highlight},
                                              {{-118, -24}, 16, style::Tone::Accent},
                                              {{-84, -72}, 20, style::Tone::Highlight},
                                              {{86, -74}, 14, style::Tone::Accent}}};
  Seconds delay = 250ms;
  // The delay grows before each use, so the sparkles appear one after another, the first at 310 ms
  // and the sixth at 610 ms.
  for (const auto& [center, side, tone] : kSparkles) {
    Node& sparkle = Drawing::Spot(sheet, center, Vec2{side});
    style::Paint(sparkle.Add<Image>(Picture::Load("art/sudoku/sparkle.svg")), tone);
    Drawing::PopIn(sparkle, delay += 60ms);
  }
}

}  // namespace

// The base is built first, so head and bar exist by the time the body adds to them.
WinPage::WinPage(Node& root, const style::Words& title, style::Action goHome) : SplitPage(Split(root)) {
  Node& sheet = Drawing::Sheet(head, {280, 220});
  prize = Drawing::Prize(sheet, {0, 0}, 150, 256);
  ScatterSparkles(sheet);
  style::IconButton(bar.leading, "home", "home", std::move(goHome));

  style::Text(head, title, style::Type::Title);
  subtitle = style::Text(head, "", style::Type::Body, style::Tone::SoftInk);
  style::Gap(head, style::kGap);
}

void WinPage::GoHome() {
  SudokuAdManager::Instance()->ShowInterstitialAfterWinScreen();
  SudokuApplication::GoToLobby();
}

}  // namespace zen::Sudoku
