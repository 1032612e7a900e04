// ZENTILE_MONKEY_ACTIONS sets the length of the run, which takes as many seeds as it needs, from ZENTILE_MONKEY_SEED
// on.

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/text.h"
#include "engine/scene/stage.h"
#include "engine/system/preferences.h"
#include "games/levelpack/block_escape/game_manager.h"
#include "games/small/twenty48/game_controller.h"
#include "standins/consent_plugin.h"
#include "standins/notifications.h"
#include "standins/system_overlay.h"
#include "support/app/at_length.h"
#include "support/app/game_table.h"
#include "support/app/journey_test.h"
#include "support/app/monkey/checks.h"
#include "support/app/monkey/monkey_run.h"
#include "ui/style/style.h"

namespace zen {
namespace {

using testing::HasSubstr;

/// Each seed plays one install, and is short enough to be replayed.
constexpr int kActionsPerSeed = 2500;
constexpr int kUsualActions = 600, kActionsAtLength = 1'000'000;

int Setting(const char* name, int usual) {
  const char* text = std::getenv(name);
  return text ? ParseNumber<int>(text).value() : usual;
}

/// A screen that shows only under a cover, as the one that holds the app while an ad plays, is reached under it.
bool IsReached(const Coverage& coverage, const std::string& place) {
  const std::size_t slash = place.find('/');
  if (slash == std::string::npos) return coverage.at(place) > 0;
  const auto covered = coverage.find(place.substr(0, slash + 1) + "popup over " + place.substr(slash + 1));
  return coverage.at(place) > 0 || (covered != coverage.end() && covered->second > 0);
}

void Print(const Coverage& coverage) {
  for (const auto& [place, actions] : coverage)
    fmt::print("{:8} {}{}\n", actions, place, IsReached(coverage, place) ? "" : " (not reached)");
}

TEST(Monkey, FindsNoFault) {
  const int wanted = Setting("ZENTILE_MONKEY_ACTIONS", IsAtLength() ? kActionsAtLength : kUsualActions);
  Coverage coverage;
  int done = 0;
  for (int seed = Setting("ZENTILE_MONKEY_SEED", 1); done < wanted; ++seed) {
    const MonkeyReport report =
        RunMonkey({.seed = static_cast<std::uint64_t>(seed), .actions = std::min(wanted - done, kActionsPerSeed)});
    fmt::print("Seed {}: {} actions, digest {:016x}\n", seed, report.actions, report.digest);
    EXPECT_TRUE(report.finding.empty()) << fmt::format(
        "{}\n{}\nReplay with ZENTILE_MONKEY_SEED={} ZENTILE_MONKEY_ACTIONS={}", fmt::join(report.lastActions, "\n"),
        report.finding, seed, report.actions);
    ASSERT_GT(report.actions, 0);
    done += report.actions;
    for (const auto& [place, actions] : report.coverage) coverage[place] += actions;
  }
  Print(coverage);
}

TEST(Monkey, ASeedReplaysItsRun) {
  const auto digest = [](std::uint64_t seed) { return RunMonkey({.seed = seed, .actions = 150}).digest; };
  const std::size_t first = digest(2);
  EXPECT_EQ(digest(2), first);
  EXPECT_NE(digest(3), first);
}

/// Over an install whose player has answered the system's questions, so that none comes over it and leaves the screen
/// live.
Node& Cover(const Template& content) {
  Slot<Preferences>().SetInt(ConsentStandIn::kRequiredKey, 0);
  NotificationCenterStandIn::SetPermission(NotificationCenter::Permission::Allowed);
  return ShowOverlay("cover", OverlayLevel::Dialog, [&](Node& overlay) {
    CaptureInput(overlay, [] {});
    content(style::Page(overlay));
  });
}

TEST(Monkey, ReportsEachKindOfFault) {
  const struct {
    const char* finding;
    void (*plant)();
  } faults[] = {
      {"crashed", [] { std::abort(); }},
#if __has_feature(address_sanitizer)
      {"leaked", [] { Slot<Stage>().Persistent().SetName(*std::make_unique<std::string>("persistent").release()); }},
#endif
      {"Nothing handled an exception: planted",
       [] { Slot<Stage>().SceneLoaded.Connect(Slot<Stage>(), [](auto&) { throw std::runtime_error("planted"); }); }},
      {"is empty", [] { Cover([](Node&) {}); }},
      {"takes no input", [] { Cover([](Node& page) { style::Text(page, "Wait", style::Type::Title); }); }},
  };
  for (const auto& fault : faults) {
    const MonkeyReport report = RunMonkey({.actions = 5, .prepare = fault.plant});
    EXPECT_THAT(report.finding, HasSubstr(fault.finding));
    EXPECT_THAT(report.lastActions.at(0), HasSubstr("start"));
  }
}

using MonkeyCheck = JourneyTest;

TEST_F(MonkeyCheck, FindsAFrozenBoardAndButtonsThatDoNothing) {
  Play().PaintEvery(60);
  const PlayableGame& game = *std::ranges::find(PlayableGames(), "2048", &PlayableGame::name);
  EnterGame(Play(), game);
  MonkeyChecks::RequireMove(Play(), game);
  Twenty48::GameController::Instance()->SetEnabled(false);
  EXPECT_THROW(MonkeyChecks::RequireMove(Play(), game), MonkeyFinding);

  Cover([](Node& page) { style::PillButton(page, "close", "Close", [] {}); });
  MonkeyChecks::RequireLiveScreen(Play());
  EXPECT_THROW(MonkeyChecks::RequireWayOut(Play()), MonkeyFinding);
}

TEST_F(MonkeyCheck, PlaysABlockEscapeLevelWhoseHintIsBought) {
  // Once a hint is bought, only its next block takes a finger: a move of another block, though it solves the level as
  // well, is refused.
  Play().PaintEvery(60);
  const PlayableGame& game = *std::ranges::find(PlayableGames(), "block_escape", &PlayableGame::name);
  EnterGame(Play(), game);
  Play().Tap("hint");
  Play().Wait(2s);
  const auto& manager = *block_escape::GameManager::Instance();
  const auto& save = *manager.ActiveLevelSaveData();
  ASSERT_TRUE(save.hintUsed);
  // The hinted block is pushed the other way first, as far as it goes, so that the shortest way on may begin with
  // another block.
  const auto& hinted = manager.ActiveLevelData()->MovesToComplete().at(0);
  const block_escape::Pos at = save.blockPositions.at(static_cast<std::size_t>(hinted.blockIndex));
  const bool vertical = manager.ActiveLevelData()->Blocks().at(static_cast<std::size_t>(hinted.blockIndex)).isVertical;
  const float away = vertical ? (hinted.pos.y > at.y ? 1.0f : -1.0f) : (hinted.pos.x > at.x ? -1.0f : 1.0f);
  const Vec2 from = Play().Look().Named(fmt::format("block/{}", hinted.blockIndex))->Center();
  Play().Drag(from, from + (vertical ? Vec2{0, away} : Vec2{away, 0}) * 400.0f);
  Play().Wait(1s);
  for (int move = 0; move < 40 && GameInPlay(Sight::Now(), &game) == &game && !game.board().empty(); ++move) {
    MonkeyChecks::RequireMove(Play(), game);
    Play().Wait(1s);
  }
  EXPECT_NE(GameInPlay(Sight::Now(), &game), &game);
}

}  // namespace
}  // namespace zen
