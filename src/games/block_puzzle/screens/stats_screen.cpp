/*
 * Builds a page of best scores, one row per period, from the saves as they stand when the page is
 * built, with a button under them that starts a new game.
 */
#include "games/block_puzzle/screens/stats_screen.h"

#include <array>

#include "engine/core/format.h"
#include "games/block_puzzle/kerrowa_application.h"
#include "games/block_puzzle/rules/best_scores.h"
#include "games/block_puzzle/screens/home_screen.h"
#include "ui/style/style.h"

namespace zen::BlockPuzzle {

void PopupStatsScreen::Build(Node& root) {
  Node& page = style::Page(root, style::Term("Stats/Title"), [this] { OnBackButton(); });
  style::SectionTitle(page, style::Term("Stats/BestScores"));
  Node& list = style::ListCard(page);
  static constexpr std::array<const char*, 5> kPeriods{"Stats/Today", "Stats/Week", "Stats/Month", "Stats/Year",
                                                       "Stats/Ever"};
  static constexpr std::array<const char*, 5> kNames{"today", "week", "month", "year", "ever"};
  static constexpr std::array<const char*, 5> kIcons{"today", "date_range", "calendar_month", "event_note",
                                                     "emoji_events"};
  const auto scores = GetScoresSorted(*KerrowaApplication::Saves().StatsInfo.Value());
  // Row i takes its name, icon and caption from index i of the three tables, so the scores have to
  // come in the order today to ever and number at most five.
  for (std::size_t i = 0; i < scores.size(); ++i) {
    style::ValueRow(list, kNames[i], kIcons[i], style::Term(kPeriods[i])).SetText(FormatNumber(scores[i].Score, "n0"));
  }
  style::Spacer(page);
  style::PillButton(
      page, "play", style::Term("Common/Play"),
      [this] {
        // A press while the screen isn't active is dropped, so no game is pushed.
        if (IsActive()) HomeScreen::PushNewGame({.Info = {.Mode = GameLogic::Mode::Basic}, .ScreenName = "Statistics"});
      },
      style::Emphasis::Main, "play_arrow");
}

}  // namespace zen::BlockPuzzle
