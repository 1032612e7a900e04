/*
 * Checks, numbers and queues events, then posts them to the game server from a coroutine. Init
 * loads what an earlier run left and starts sending at once; later, Record adds to the queue and
 * schedules a loop if none is pending. The loop takes batches from the queue and removes a batch
 * only after Send has succeeded, so a failure leaves the events in place for the next try. The
 * handle in sending_ is what keeps two loops from running side by side.
 */
#include "platform/analytics/vantor_analytics_tracker.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>

#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/core/waits.h"
#include "engine/system/device.h"
#include "platform/analytics/analytic_events.h"
#include "platform/core/app_lifecycle_helper.h"
#include "platform/core/logs.h"
#include "platform/core/prefs_ex.h"
#include "platform/core/sdk.h"
#include "platform/core/sdk_stats.h"
#include "platform/network/game_server.h"
#include "platform/remoteconfig/remote_config.h"

namespace zen {
namespace {

/// The server counts a text's length in UTF-16 code units.
std::size_t ServerLength(std::string_view text) {
  // A code point above 0xFFFF takes a surrogate pair in UTF-16, so the letter "a" followed by one
  // emoji counts as 3.
  std::size_t units = 0;
  while (!text.empty()) units += TakeCodePoint(text) > 0xFFFF ? 2 : 1;
  return units;
}

bool Fits(std::string_view field, const std::optional<std::string>& value, std::size_t limit) {
  // A missing value fits any limit.
  if (!value || ServerLength(*value) <= limit) return true;
  Logs::Error("[VNTSDK][Analytics] Event {} \"{}\" is exceeding {} characters limit. Event will not be logged", field,
              *value, limit);
  return false;
}

bool IsValid(const Event& event) {
  // An empty name is refused without a log line. The checks stop at the first field that fails, so
  // only that one is reported.
  return !event.Name.empty() && Fits("Name", event.Name, 255) && Fits("GameType", event.GameType, 32) &&
         Fits("ScreenName", event.ScreenName, 32) && Fits("ArgumentType", event.ArgumentType, 32) &&
         Fits("ArgumentValue", event.ArgumentValue, 255) && Fits("Subgame", event.Subgame, 24);
}

Seconds RemoteMilliseconds(std::string_view key, int defaultValue) {
  return std::chrono::milliseconds(SDK::RemoteConfig().GetIntWithExplicitDefaultValue(key, defaultValue));
}

Seconds BatchingDelay() {
  // With the defaults, the delay is 2 seconds during the first 20 seconds of the clock's real time
  // and 15 seconds after that.
  const bool starting = Slot<Clock>().RealTime() < RemoteMilliseconds("analytics_batching_startup_duration", 20000);
  return starting ? RemoteMilliseconds("analytics_batching_delay_startup", 2000)
                  : RemoteMilliseconds("analytics_batching_delay", 15000);
}

}  // namespace

void VantorAnalyticsTracker::Init() {
  // Must come before SendLoop, which ends at once when it finds the queue empty.
  queue_.Load();
  // Every write reaches the file system at once. Waiting for the disk as well would cost frames, so that is put off.
  if (SDK::RemoteConfig().GetBoolWithExplicitDefaultValue("analytics_binary_queue_force_flush", true)) {
    SDK::LifecycleHelper().PauseStateChanged.Connect(*this, [this](bool paused, Seconds) {
      if (paused) queue_.Sync();
    });
  }
  sending_ = SendLoop();
}

void VantorAnalyticsTracker::LogEventImplementation(const Event& event, std::optional<DateTime> timestamp) {
  Guarded([&] { Record(event, timestamp); });
}

void VantorAnalyticsTracker::Record(const Event& event, std::optional<DateTime> timestamp) {
  const bool offline = !Slot<Device>().IsNetworkReachable();
  if (Logs::Info()) {
    Logs::Info("[VNTSDK][Analytics] Event \"{}\" (\"{}\", \"{}\", \"{}\") offline: {}\n[VNTSDK][Analytics] payload: {}",
               event.Name, event.ArgumentType.value_or(""), event.ArgumentValue.value_or(""),
               event.ScreenName.value_or(""), ToText(offline), event.Payload.ToJsonText());
  }
  // Checked before the counter is incremented, so a refused event uses up no id.
  if (!IsValid(event)) return;

  queue_.Add({.Id = PrefsEx::Increment("VNT_Analytics_EventCounter"),
              .Name = event.Name,
              .GameType = event.GameType,
              .ScreenName = event.ScreenName,
              .ArgumentType = event.ArgumentType,
              .ArgumentValue = event.ArgumentValue,
              .Subgame = event.Subgame,
              .Payload = event.Payload,
              .CreatedAt = timestamp.value_or(DateTime::UtcNow()).ToRoundTrip(),
              .AppVersion = SDK::Stats().AppVersion(),
              .Offline = offline,
              .SessionNumber = SDK::Stats().SessionCount()});

  // Banners refresh all the time; their impressions travel with the next batch.
  if (event.Name != AnalyticEvents::AdImpressionBanner && sending_.IsDone()) sending_ = SendAfterBatchingDelay();
}

Task<> VantorAnalyticsTracker::SendAfterBatchingDelay() {
  const Seconds start = Slot<Clock>().RealTime();
  co_await SDK::GameServer().InitCallTask();
  const Seconds waited = Slot<Clock>().RealTime() - start;
  // The time spent waiting for the server's start counts towards the delay: of 2 seconds, 0.5
  // remain after a start that took 1.5, and none after one that took 3. The delay is chosen only
  // now, so a slow start can already get the longer one.
  co_await RealDelay(std::max(BatchingDelay() - waited, Seconds(0)));
  co_await SendLoop();
}

Task<> VantorAnalyticsTracker::SendLoop() {
  while (!QueueIsEmpty()) {
    const auto [texts, count] = queue_.Peek(kBatchSize);
    Logs::Verbose("[VNTSDK][Analytics] Sending {} events to server", texts.size());
    // Outcome turns a failed send into a status, so an exception from Send leads to the retry
    // below instead of ending the loop. When there are no texts, nothing is posted and the count
    // is removed all the same, which lets the loop move on.
    if (texts.empty() || co_await Outcome(Send(texts)) == TaskStatus::Completed) {
      queue_.Remove(count);
    } else {
      // The next round peeks again, so events logged during the wait can join a batch that was not
      // full.
      co_await RealDelay(kRetryDelay);
    }
  }
}

Task<> VantorAnalyticsTracker::Send(std::vector<std::string_view> records) {
  GameServer& server = SDK::GameServer();
  IHttpClient* client = server.HttpClient();
  if (!client) throw std::runtime_error("The game server has not been started");
  // The records are JSON texts already and are joined as they are; parsing them into a Json tree
  // would round their decimals. The token goes through PayloadValue to be written as JSON. Doubled
  // braces are fmt's escape for single ones.
  std::string body =
      fmt::format(R"({{ "wifi" : {}, "token" : {}, "events" : [{}] }})", !Slot<Device>().onCarrierNetwork,
                  PayloadValue(server.Token()).ToJsonText(), fmt::join(records, ", "));
  const auto response =
      co_await client->SendAsync<Json, Json>(GameServer::ApiPath("/events/log"), HttpMethod::Post, std::move(body));
  // Any other status, even another 2xx, counts as a failure and makes SendLoop try the batch
  // again.
  if (response.HttpStatusCode != 200) throw std::runtime_error("Failed to send events to server");
}

}  // namespace zen
