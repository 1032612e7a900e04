/*
 * Brings every way of logging to one path: the overloads build an Event, ApplyGameRound stamps it
 * with the open round, and Dispatch hands it to the event feed and then to each started tracker.
 * Init moves trackers from the waiting list to the active one, so it must run before events can
 * reach them. The round id lives in the preferences, while the sub-game, the game type and the
 * last screen are kept in memory.
 */
#include "platform/analytics/analytics.h"

#include <utility>

#include "engine/core/guid.h"
#include "engine/core/type_name.h"
#include "engine/system/preferences.h"
#include "platform/analytics/attribution_analytics_tracker.h"
#include "platform/analytics/external_analytics_tracker.h"
#include "platform/analytics/vantor_analytics_tracker.h"
#include "platform/core/logs.h"
#include "platform/core/sdk.h"

namespace zen {
namespace {

constexpr char kGameRoundIdKey[] = "VNT_Analytics_GameRoundId";

}  // namespace

Analytics& SDK::Analytics() { return Service<zen::Analytics>(); }

void Analytics::Init() {
  // The usual trackers are built only if SetTrackers was not called. Even an empty list given
  // there counts as a choice and is kept.
  if (!trackersToStart_) trackersToStart_ = SetupTrackerList();
  // The exchange leaves an empty list behind, so a second Init starts no tracker again.
  for (auto& tracker : std::exchange(*trackersToStart_, {})) {
    AnalyticsTracker& starting = *tracker;
    try {
      starting.Init();
      // A tracker joins after its Init has returned. One that throws a standard exception is
      // logged and dropped, and the rest still start.
      trackers_.push_back(std::move(tracker));
    } catch (const std::exception& error) {
      Logs::Failure(error, "[VNTSDK][Analytics] Exception during {} initialization", TypeName(typeid(starting)));
    }
  }
  // The session comes after the trackers, so that events logged while it starts can reach them.
  sessionHelper_.Init();
  sessionHelper_.CheckForSessionRestart(AnalyticsSessionHelper::Arrival::FreshStart);
}

Analytics::Trackers Analytics::SetupTrackerList() {
  Trackers trackers;
  trackers.push_back(std::make_unique<VantorAnalyticsTracker>());
  trackers.push_back(std::make_unique<ExternalAnalyticsTracker>());
  trackers.push_back(std::make_unique<AttributionAnalyticsTracker>());
  return trackers;
}

void Analytics::LogEvent(std::string name, const Payload& payload, std::optional<DateTime> timestamp) {
  LogEvent(std::move(name), {}, {}, gameType_, {}, payload, timestamp);
}

void Analytics::LogEvent(std::string name, Payload& payload) {
  Event event{.Name = std::move(name), .GameType = gameType_, .Subgame = subgame_, .Payload = payload};
  ApplyGameRound(event);
  // The event was stamped on its own copy, so the result is written back for the caller. A payload
  // that is none stays none, though the event sent may still hold a round id.
  if (!payload.IsNone()) payload = event.Payload;
  Dispatch(event, {});
}

void Analytics::LogEvent(std::string name, Text argumentType, Text argumentValue, Payload payload) {
  LogEvent(std::move(name), std::move(argumentType), std::move(argumentValue), gameType_, {}, std::move(payload));
}

void Analytics::LogEvent(std::string name, Text argumentType, Text argumentValue, Text gameType, Text screenName,
                         Payload payload, std::optional<DateTime> timestamp) {
  LogEvent({.Name = std::move(name),
            .GameType = std::move(gameType),
            .ScreenName = std::move(screenName),
            .ArgumentType = std::move(argumentType),
            .ArgumentValue = std::move(argumentValue),
            .Subgame = subgame_,
            .Payload = std::move(payload)},
           timestamp);
}

void Analytics::LogEvent(Event event, std::optional<DateTime> timestamp) {
  ApplyGameRound(event);
  Dispatch(event, timestamp);
}

void Analytics::LogGameStart(GameStartType type, Text screenName, Payload payload) {
  LogEvent(AnalyticEvents::GameStart, "game_start_type", GameStartTypeExtensions::ToAnalyticsString(type), gameType_,
           std::move(screenName), std::move(payload));
}

void Analytics::LogGameEnd(GameEndReason reason, Text screenName, Payload payload) {
  LogEvent(AnalyticEvents::GameEnded, "reason", ToAnalyticsString(reason), gameType_, std::move(screenName),
           std::move(payload));
}

void Analytics::LogScreenShown(Text screenName, Text argumentType, Text argumentValue, Payload payload) {
  // The name is copied here, before the call below moves it away.
  lastShownScreenName_ = screenName;
  LogEvent(AnalyticEvents::ScreenShown, std::move(argumentType), std::move(argumentValue), gameType_,
           std::move(screenName), std::move(payload));
}

void Analytics::LogScreenShown(Event event) {
  lastShownScreenName_ = event.ScreenName;
  event.Name = AnalyticEvents::ScreenShown;
  LogEvent(std::move(event));
}

void Analytics::SetUserProperty(const std::string& key, const std::string& value) {
  // Reaches the trackers started so far; the value is not stored for those that start later.
  for (const auto& tracker : trackers_) tracker->SetUserProperty(key, value);
}

std::string Analytics::GameRoundId() const { return Slot<Preferences>().GetString(kGameRoundIdKey); }
void Analytics::SetGameRoundId(const std::string& id) { Slot<Preferences>().SetString(kGameRoundIdKey, id); }

// The order matters: a start makes its id before the stamping and an end clears it afterwards, so
// both carry it. Start, hint, end and settings thus get A, A, A and no id. A second start without
// an end replaces the id.
void Analytics::ApplyGameRound(Event& event) {
  if (event.Name == AnalyticEvents::GameStart) SetGameRoundId(Guid::New().ToString());
  if (const std::string id = GameRoundId(); !id.empty()) event.Payload["game_round_id"] = id;
  if (event.Name == AnalyticEvents::GameEnded) SetGameRoundId("");
}

void Analytics::Dispatch(const Event& event, std::optional<DateTime> timestamp) {
  // Listeners of the feed get the event even while there are no trackers.
  Slot<EventFeed>().Logged.Raise(event);
  for (const auto& tracker : trackers_) tracker->LogEvent(event, timestamp);
}

}  // namespace zen
