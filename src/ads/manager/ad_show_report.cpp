/*
 * Turns the stages of a show into analytics events, crash metadata and stored counters for one
 * kind of ad. Called has to come first: it sets payload_, which Log dereferences and merges into
 * each event. Started stores the time of the show, and Closed measures from it. Impression reports
 * revenue and then compares two counts, that of the kind and the lifetime total, with their
 * milestones.
 */
#include "ads/manager/ad_show_report.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "platform/core/prefs_ex.h"
#include "platform/remoteconfig/remote_config.h"
#include "platform/remoteconfig/without_nulls.h"

namespace zen {
namespace {

constexpr std::array LifetimeImpressionCountToSendEvent{5,  10, 15, 20,  25,  30,  40,  50,  60,
                                                        70, 80, 90, 100, 110, 120, 130, 140, 150};

bool Lists(std::span<const int> milestones, int count) { return std::ranges::count(milestones, count) > 0; }

}  // namespace

void AdShowReport::Called(const std::string& placement, const IAdUnit* unit, SharedPayload payload) {
  payload_ = std::move(payload);
  // The count steps before it is logged, so from zero the first call reports 1.
  Log(kind_.events.call, {{"count", ++(manager_.*kind_.showCount)},
                          {"placement", placement},
                          {"funnel_id", unit ? unit->FunnelId : PayloadValue()}});
}

void AdShowReport::Started(const IAdUnit& unit) {
  Payload entries{{"ad_type", unit.AnalyticsType()},
                  {"cpm_floor", unit.CpmFloor},
                  {"adunit_tag", unit.Tag},
                  {"mediation", unit.Mediation}};
  Log(kind_.events.success, DictionaryMergeEx::Merge(entries, AdEntries(unit.AdInfo)));
  SDK::SetCrashMetadata("ad_type", kind_.adType);
  SDK::SetCrashMetadata(std::string(kind_.adType) + "_ts", AdManager::TimestampForCrashMetadata());
  SDK::SetCrashMetadata("network", unit.AdInfo.NetworkName.value_or(""));
  SDK::SetCrashMetadata("creative_id", unit.AdInfo.CreativeId.value_or(""));
  // Kept in the preferences and not in a field; ShownTime reads it back under the same key.
  PrefsEx::SetDateTime(kind_.shownTimeKey, DateTime::UtcNow());
  ++(manager_.*kind_.showSuccessCount);
}

void AdShowReport::Impression(const AdInfo& adInfo) {
  Log(kind_.events.impression, AdEntries(adInfo));
  // Revenue needs the mediation name of the unit, so an ad whose unit the inventory does not find
  // sends none. The counts below go on regardless.
  if (const auto unit = inventory_.Find(adInfo.AdUnit)) ReportAdRevenue(unit->Mediation, adInfo, kind_.revenueFormat);

  const int count = (manager_.Stats.*kind_.countImpression)();
  // The count becomes part of the event name: with the built-in list the 10th impression adds an
  // event ending in "10", and the 11th adds none.
  if (IsMilestone(count)) Log(kind_.events.impression + std::to_string(count));
  const int total = manager_.ImpressionLifetimeCount();
  if (Lists(LifetimeImpressionCountToSendEvent, total))
    events_.Log(AnalyticEvents::AdImpression + std::to_string(total));
}

void AdShowReport::Closed(Payload entries) {
  entries["time"] = MillisecondsSince(ShownTime());
  Log(kind_.events.close, entries);
}

void AdShowReport::Log(const std::string& name, const Payload& entries) {
  events_.Log(name, DictionaryMergeEx::Merge(*payload_, entries));
}

DateTime AdShowReport::ShownTime() const { return PrefsEx::GetDateTime(kind_.shownTimeKey); }

bool AdShowReport::IsMilestone(int impressions) const {
  if (kind_.remoteMilestones) {
    using Tables = std::map<std::string, std::vector<int>>;
    const Tables tables = SDK::RemoteConfig().Get<WithoutNulls<Tables>>("analytics_milestones").value;
    // A remote list replaces the built-in one and is not added to it, so an empty remote list
    // means no milestones for this event.
    if (tables.contains(kind_.events.impression)) return Lists(tables.at(kind_.events.impression), impressions);
  }
  return Lists(LifetimeImpressionCountToSendEvent, impressions);
}

}  // namespace zen
