/*
 * Carries the steps of loading that both kinds share, while the AdKind table supplies the names,
 * the counter and the manager's methods. Prefetch and Retry ask the manager for a request, Send
 * passes one to a unit, and the provider's answer ends in ReportLoaded or ReportFailedToLoad. The
 * ids kept in the unit tie the events of a request to those of its result.
 */
#include "ads/manager/ad_loader.h"

#include <utility>

#include "engine/core/format.h"
#include "engine/core/waits.h"
#include "platform/core/logs.h"
#include "platform/remoteconfig/remote_config.h"

namespace zen {

// The delay counts from the start of the game clock, not from this call: with a delay of 10, a
// call at 4 seconds waits 6 more, and one at 12 requests at once.
Task<> AdLoader::Prefetch() {
  // Read again each frame, so a remote value that arrives during the wait still counts.
  const auto requestAt = [this] {
    return Seconds(
        SDK::RemoteConfig().GetFloatWithExplicitDefaultValue(kind_.prefetchDelayKey, kind_.defaultPrefetchDelay));
  };
  while (Slot<Clock>().GameTime() < requestAt()) co_await NextFrame();
  (manager_.*kind_.request)();
}

// A skipped request returns before the counter and the event, and leaves only a log line.
void AdLoader::Send(IAdUnit& unit, int retryCount) {
  Logs::Info("[VNTSDK][Ads] Request{} {} \"{}\"", kind_.title, unit.Mediation, unit.AdUnitId);
  const bool available = (manager_.*kind_.available)();
  const bool configured = unit.IsConfigured();
  if (!available || !configured || unit.IsLoading || unit.IsLoaded) {
    return Logs::Info("[VNTSDK][Ads] Request{} skipped: available={} configured={} loading={} loaded={}", kind_.title,
                      ToText(available), ToText(configured), ToText(unit.IsLoading), ToText(unit.IsLoaded));
  }
  // Raised before the event, so the first request reports 1.
  const int count = ++(manager_.*kind_.requestCount);
  // Each request gets a new funnel id. The slot id is renewed here only after a load, in
  // ReportLoaded.
  unit.FunnelId = manager_.Stats.NextFunnelId();
  unit.PrepareForRequest();
  events_.Log(kind_.events.request, {{"count", count},
                                     {"adunit", unit.AdUnitId},
                                     {"adunit_tag", unit.Tag},
                                     {"funnel_id", unit.FunnelId},
                                     {"request_slot_id", unit.RequestSlotId->Get()},
                                     {"retry_count", retryCount},
                                     {"cpm_floor", unit.CpmFloor},
                                     {"mediation", unit.Mediation}});
  // Last, so that a result arriving within this call finds the ids set and the request logged.
  unit.Request();
}

std::shared_ptr<IAdUnit> AdLoader::ReportLoaded(const AdInfo& adInfo) const {
  auto unit = inventory_.Find(adInfo.AdUnit);
  if (!unit) return nullptr;
  Logs::Info("[VNTSDK][Ads] Loaded {} {} \"{}\"", kind_.noun, unit->Mediation, unit->AdUnitId);
  // The requests sent so far, not the number of this one: if request 3 loads after request 4 was
  // sent, this says 4.
  Payload payload{{"count", manager_.*kind_.requestCount}};
  DictionaryMergeEx::Merge(payload, ResultEntries(*unit));
  events_.Log(kind_.events.loaded, DictionaryMergeEx::Merge(payload, AdEntries(adInfo)));
  // After the event, which must still carry the id of the slot that was filled.
  unit->RequestSlotId->Generate();
  return unit;
}

std::shared_ptr<IAdUnit> AdLoader::ReportFailedToLoad(const ErrorInfo& error) const {
  auto unit = inventory_.Find(error.AdUnit);
  if (!unit) return nullptr;
  Logs::Info("[VNTSDK][Ads] Failed to load {} {} \"{}\"", kind_.noun, unit->Mediation, unit->AdUnitId);
  Payload payload{{"count", manager_.*kind_.requestCount}, {"adunit", error.AdUnit}};
  // Merge changes `payload` and returns it, so the error lands in the payload that is logged.
  DictionaryMergeEx::Merge(payload, ResultEntries(*unit))["error"] = error.Message;
  events_.Log(kind_.events.failedToLoad, std::move(payload));
  return unit;
}

Payload AdLoader::ResultEntries(const IAdUnit& unit) {
  return {{"time", MillisecondsSince(unit.RequestStartedTime)},
          {"funnel_id", unit.FunnelId},
          {"request_slot_id", unit.RequestSlotId->Get()},
          {"adunit_tag", unit.Tag},
          {"cpm_floor", unit.CpmFloor},
          {"mediation", unit.Mediation}};
}

Task<> AdLoader::Retry() {
  // A failure during the wait ends here and does not raise retryCount_, so it does not lengthen
  // later waits.
  if (std::exchange(retryPending_, true)) co_return;
  co_await WaitForRetry(kind_.noun, ++retryCount_);
  // Cleared before the request, which may fail at once and must then be able to start the next
  // wait.
  retryPending_ = false;
  (manager_.*kind_.request)();
}

Task<> AdLoader::WaitForRetry(const std::string& what, int number) const {
  const float seconds = config_.GetRetryRequestTimeout(number);
  Logs::Info("[VNTSDK][Ads] Retry {} request in {} seconds", what, seconds);
  // A retry within the failure that asks for it could fail again inside it, over and over.
  return seconds > 0 ? RealDelay(Seconds(seconds)) : NextFrame();
}

}  // namespace zen
