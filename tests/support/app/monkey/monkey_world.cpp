/*
 * Draws the surroundings of an install from the caller's random source and applies them to the
 * app. PlanStart settles the clock, seed, window, settings file and server in the options, and
 * Start then builds a driver from them, so the plan has to come first. Between starts, the Change
 * methods alter the present run. A replay depends on the order and number of draws: one more, or
 * one moved, changes what follows it.
 */
#include "support/app/monkey/monkey_world.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/guid.h"
#include "engine/core/log.h"
#include "engine/system/device.h"
#include "engine/system/preferences.h"
#include "games/block_puzzle/screens/end_game_screen.h"
#include "standins/consent_plugin.h"
#include "support/engine/project_file.h"

namespace zen {
namespace {

using std::chrono::days, std::chrono::sys_days;

constexpr int kPaintInterval = 30;
constexpr std::array<PixelSize, 8> kWindows{
    {{360, 640}, {360, 720}, {412, 915}, {768, 1024}, {320, 480}, {640, 360}, {1024, 768}, {1280, 720}}};

/// Remote values that open other roads through the app than the shipped ones.
constexpr std::array kVariants{
    R"({"debug": {"enabled": true}})",
    R"({"ads_config": {}})",
    R"({"back_to_lobby_timer": 5})",
    R"({"mistake_limit_count": 1})",
    R"({"free_hints": true})",
    R"({"starting_hint_count": 0})",
    R"({"show_interstitial_before_win_screen": false})",
    R"({"show_interstitial_before_new_game_animation": false})",
    R"({"sp_shuffle_animation": true})",
    R"({"tiny_gem_requirements": 1})",
    R"({"lobby": "minigame_lobby"})",
    R"({"lobby": "dc_lobby"})",
};

}  // namespace

MonkeyWorld::MonkeyWorld(const FilePath& folder, Random& random, std::function<void()> prepare)
    : random_(random), prepare_(std::move(prepare)) {
  options_ = {.dataFolder = folder / "data", .config = folder / "config.json", .clock = sys_days{2026y / 3 / 15} + 10h};
}

std::string MonkeyWorld::PlanStart() {
  // The first start keeps the constructor's date; later ones go on from the clock of the last run,
  // and may even set it back.
  if (driver_) options_.clock = driver_->Utc() + random_.Pick(std::array<Ticks, 5>{1s, 1min, 2h, 25h, -3h});
  options_.seed = random_.Bits();
  options_.size = ChooseWindow();

  const bool withAds = !OneIn(3);
  settings_ = ChooseSettings(withAds);
  Files().Write(*options_.config, PrintJson(settings_));

  server_.reset();
  // Cleared so that a start without a server does not inherit the last address.
  options_.server.reset();
  isOnline_ = true;
  std::string server = "no server";
  // Of 36 starts, on average 6 get the unreachable address, 5 no server and 25 a working one.
  if (OneIn(6)) {
    options_.server = FakeServer::UnreachableAddress();
    server = "server unreachable";
  } else if (!OneIn(6)) {
    options_.server = server_.emplace().Address();
    // Needs the settings chosen above, since the server hands them out, and gives it a mood before
    // the app can call.
    server = ChangeServer();
  }
  return fmt::format("at {}x{}, ads {}, {}", options_.size->x, options_.size->y, withAds ? "on" : "off", server);
}

void MonkeyWorld::Start() {
  // Half the installs are of a player who has collected a daily gem of the block puzzle in an earlier month.
  const bool isReturning = !driver_ && OneIn(2);
  // `isReturning` is settled beforehand because emplace destroys the old driver and leaves the
  // optional empty until the new one is built: a test in here could take any start for the first.
  driver_.emplace(options_, [this, isReturning] {
    Slot<Clock>().SetUtcOffset(zone_);
    Slot<GuidSource>().Seed(random_.Bits());
    Slot<LogOutput>().printFrom = std::getenv("ZENTILE_TEST_LOG") ? LogKind::Info : LogKind::Unhandled;
    Slot<Preferences>().SetInt(ConsentStandIn::kRequiredKey, OneIn(2));
    Slot<Device>().forcedReachability = isOnline_;
    if (isReturning) BlockPuzzle::EndDailyWinScreen::IsFirstGem().SetValue(false);
    // Comes last, so that the plan can override what is set above.
    if (prepare_) prepare_();
  });
  driver_->PaintEvery(kPaintInterval);
}

Json MonkeyWorld::ChooseSettings(bool withAds) {
  Json settings = ParseJson(ReadProjectFile("assets/RemoteConfig.json"));
  if (withAds) settings.update(ParseJson(ReadProjectFile("docs/examples/ads-on.json")));
  for (const char* variant : kVariants) {
    // Replaces whole top-level keys and does not merge inside them: the empty `ads_config` drops
    // all that was there. Of the two lobby variants, the later wins when both are drawn.
    if (OneIn(3)) settings.update(ParseJson(variant));
  }
  return settings;
}

PixelSize MonkeyWorld::ChooseWindow() {
  if (!OneIn(5)) return random_.Pick(kWindows);
  // No side more than three times the other: the block puzzle keeps the shape in which it opened, and in a strip of a
  // window its figures are too small for a finger.
  constexpr int kLongestSide = 1500, kMostStretch = 3;
  const int width = random_.Range(Display::kMinSide, kLongestSide);
  // For a width of 600 the height starts at 200, or at kMinSide if that is more, and stays below
  // 1500, as three times the width would be 1800.
  return {width, random_.Range(std::max(Display::kMinSide, width / kMostStretch),
                               std::min(kLongestSide, width * kMostStretch))};
}

std::string MonkeyWorld::ChangeDate() {
  auto& clock = Slot<Clock>();
  // The upper bound is exclusive, so the zones run from -12 to +14 hours in half-hour steps.
  if (OneIn(4)) zone_ = 30min * random_.Range(-24, 29);
  const auto now = clock.Utc();
  // Leads to two seconds before the next local midnight. At 10:00 UTC in a zone of +120 min, that
  // midnight is 22:00 UTC, so the change is 11:59:58. In the last two seconds of a day it is zero
  // or negative.
  const Ticks beforeMidnight = std::chrono::ceil<days>(now + zone_) - zone_ - 2s - now;
  const Ticks jump = random_.Pick(std::array<Ticks, 5>{10min, 5h, days{1}, days{31}, days{400}});
  const Ticks change = OneIn(4) ? beforeMidnight : OneIn(2) ? jump : -jump;
  clock.SetUtcOffset(zone_);
  clock.MakeVirtual(now + change);
  return fmt::format("set the clock by {:+.0f} s, in the zone {:+} min", Seconds(change).count(), zone_.count());
}

std::string MonkeyWorld::ChangeWindow() {
  options_.size = ChooseWindow();
  driver_->Resize(*options_.size);
  return fmt::format("resize to {}x{}", options_.size->x, options_.size->y);
}

std::string MonkeyWorld::ChangeServer() {
  using enum MoodyServer::Mood;
  isOnline_ = !OneIn(6);
  // Before a start there is no device to tell; Start passes the value on.
  if (IsRunning()) Slot<Device>().forcedReachability = isOnline_;
  if (!server_) return isOnline_ ? "still no server" : "offline, with no server";
  const auto [mood, name] =
      isOnline_ ? random_.Pick(std::to_array<std::pair<MoodyServer::Mood, const char*>>(
                      {{Up, "up"}, {Up, "up"}, {Down, "down"}, {Hostile, "hostile"}, {Hostile, "hostile"}}))
                : std::pair{Down, "down: the device is offline"};
  server_->SetMood(mood, settings_, random_.Bits());
  return fmt::format("server {}", name);
}

}  // namespace zen
