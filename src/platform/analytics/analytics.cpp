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
  if (!trackers_to_start_) trackers_to_start_ = SetupTrackerList();
  for (auto& tracker : std::exchange(*trackers_to_start_, {})) {
    AnalyticsTracker& starting = *tracker;
    try {
      starting.Init();
      trackers_.push_back(std::move(tracker));
    } catch (const std::exception& error) {
      Logs::Failure(error, "[VNTSDK][Analytics] Exception during {} initialization", TypeName(typeid(starting)));
    }
  }
  session_helper_.Init();
  session_helper_.CheckForSessionRestart(AnalyticsSessionHelper::Arrival::FreshStart);
}

Analytics::Trackers Analytics::SetupTrackerList() {
  Trackers trackers;
  trackers.push_back(std::make_unique<VantorAnalyticsTracker>());
  trackers.push_back(std::make_unique<ExternalAnalyticsTracker>());
  trackers.push_back(std::make_unique<AttributionAnalyticsTracker>());
  return trackers;
}

void Analytics::LogEvent(std::string name, const Payload& payload, std::optional<DateTime> timestamp) {
  LogEvent(std::move(name), {}, {}, game_type_, {}, payload, timestamp);
}

void Analytics::LogEvent(std::string name, Payload& payload) {
  Event event{.Name = std::move(name), .GameType = game_type_, .Subgame = subgame_, .Payload = payload};
  ApplyGameRound(event);
  if (!payload.IsNone()) payload = event.Payload;
  Dispatch(event, {});
}

void Analytics::LogEvent(std::string name, Text argument_type, Text argument_value, Payload payload) {
  LogEvent(std::move(name), std::move(argument_type), std::move(argument_value), game_type_, {}, std::move(payload));
}

void Analytics::LogEvent(std::string name, Text argument_type, Text argument_value, Text game_type, Text screen_name,
                         Payload payload, std::optional<DateTime> timestamp) {
  LogEvent({.Name = std::move(name),
            .GameType = std::move(game_type),
            .ScreenName = std::move(screen_name),
            .ArgumentType = std::move(argument_type),
            .ArgumentValue = std::move(argument_value),
            .Subgame = subgame_,
            .Payload = std::move(payload)},
           timestamp);
}

void Analytics::LogEvent(Event event, std::optional<DateTime> timestamp) {
  ApplyGameRound(event);
  Dispatch(event, timestamp);
}

void Analytics::LogGameStart(GameStartType type, Text screen_name, Payload payload) {
  LogEvent(AnalyticEvents::GameStart, "game_start_type", ToAnalyticsString(type), game_type_, std::move(screen_name),
           std::move(payload));
}

void Analytics::LogGameEnd(GameEndReason reason, Text screen_name, Payload payload) {
  LogEvent(AnalyticEvents::GameEnded, "reason", ToAnalyticsString(reason), game_type_, std::move(screen_name),
           std::move(payload));
}

void Analytics::LogScreenShown(Text screen_name, Text argument_type, Text argument_value, Payload payload) {
  last_shown_screen_name_ = screen_name;
  LogEvent(AnalyticEvents::ScreenShown, std::move(argument_type), std::move(argument_value), game_type_,
           std::move(screen_name), std::move(payload));
}

void Analytics::LogScreenShown(Event event) {
  last_shown_screen_name_ = event.ScreenName;
  event.Name = AnalyticEvents::ScreenShown;
  LogEvent(std::move(event));
}

void Analytics::SetUserProperty(const std::string& key, const std::string& value) {
  for (const auto& tracker : trackers_) tracker->SetUserProperty(key, value);
}

std::string Analytics::GameRoundId() const { return Slot<Preferences>().GetString(kGameRoundIdKey); }
void Analytics::SetGameRoundId(const std::string& id) { Slot<Preferences>().SetString(kGameRoundIdKey, id); }

void Analytics::ApplyGameRound(Event& event) {
  if (event.Name == AnalyticEvents::GameStart) SetGameRoundId(Guid::New().ToString());
  if (const std::string id = GameRoundId(); !id.empty()) event.Payload["game_round_id"] = id;
  if (event.Name == AnalyticEvents::GameEnded) SetGameRoundId("");
}

void Analytics::Dispatch(const Event& event, std::optional<DateTime> timestamp) {
  Slot<EventFeed>().Logged.Raise(event);
  for (const auto& tracker : trackers_) tracker->LogEvent(event, timestamp);
}

}  // namespace zen
