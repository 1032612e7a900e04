/*
 * Carries one wish for an ad from picking a unit to telling the caller how it ended. Prepare makes
 * the AdData, and Show either refuses it or hands it to Start, at once or later through the
 * wrapper from Postpone. Start blocks input, marks an ad as on screen and gives the unit the
 * completion that ChooseCompletion picked. What differs between kinds of ad comes in through
 * kind_, with its member pointers and event names.
 */
#include "ads/manager/ad_show_flow.h"

#include <exception>
#include <utility>

#include "engine/core/guarded.h"
#include "platform/core/logs.h"

namespace zen {
namespace {

class DelayedAdWrapper final : public IDelayedAdWrapper {
 public:
  DelayedAdWrapper(AdShowFlow& flow, AdData data) : flow_(flow), data_(std::move(data)) {}

  // A copy, since the callback may run inside the show and drop this wrapper.
  AdShowResult Show() override { return flow_->Show(AdData(data_)); }

 private:
  Ref<AdShowFlow> flow_;
  AdData data_;
};

}  // namespace

AdData AdShowFlow::Prepare(const std::string& placement, std::function<void(bool)> completed, SharedPayload payload) {
  // Has to come before the pick below, or a unit that has just expired could be chosen.
  inventory_.CheckExpiry();
  Logs::Info("[VNTSDK][Ads] Show{}({})", kind_.title, placement);
  return {placement, std::move(completed), std::move(payload), (manager_.*kind_.pick)()};
}

AdShowResult AdShowFlow::Show(const AdData& data) {
  const IAdUnit* unit = data.AdUnit.get();
  // Reported ahead of the checks, so refused shows are counted too and the events logged below
  // carry this wish's payload.
  report_.Called(data.Placement, unit, data.CustomAnalyticsParams);
  if (!manager_.Initialized()) {
    report_.Log(kind_.events.notInitialized);
    return Refuse(data, AdFailureReasons::NotInitialized);
  }
  if (!(manager_.*kind_.available)()) {
    report_.Log(kind_.events.notEnabled);
    return Refuse(data, AdFailureReasons::NotEnabled);
  }
  if (!unit || !unit->IsLoaded) {
    // A unit that is not loaded but loading logs stillLoading; a null or idle one logs noAdToShow.
    // The caller gets the same reason for both.
    report_.Log(unit && unit->IsLoading ? kind_.events.stillLoading : kind_.events.noAdToShow);
    RequestAnother();
    return Refuse(data, AdFailureReasons::NoAdToShow);
  }
  // A provider keeps one completion, so an ad started over another would take that one's callback away.
  if (inventory_.IsAdOnScreen()) {
    report_.Log(kind_.events.noAdToShow);
    return Refuse(data, AdFailureReasons::NoAdToShow);
  }
  return Start(data);
}

std::unique_ptr<IDelayedAdWrapper> AdShowFlow::Postpone(AdData data) {
  return std::make_unique<DelayedAdWrapper>(*this, std::move(data));
}

AdShowResult AdShowFlow::Refuse(const AdData& data, std::string_view reason) const {
  // Start has not blocked input for this wish, so there is a block to lift only if the ad before
  // it left one.
  if (data.FollowsAnother) manager_.AdBlocker->Disable();
  Logs::Warning("[VNTSDK][Ads] Show{} failed. Reason: {}", kind_.title, reason);
  Notify(data, false);
  return {};
}

AdShowResult AdShowFlow::Start(const AdData& data) {
  IAdUnit& unit = *data.AdUnit;
  // The copy keeps the unit and the callback alive for the completion, which may run after the
  // caller's data is gone.
  const Running show{.data = data, .adInfo = unit.AdInfo};
  report_.Started(unit);
  manager_.AdBlocker->Enable();
  ListenTo(unit);

  inventory_.SetAdOnScreen(true);
  // True only the first time: the provider may both complete and throw.
  const auto end = [this, ended = std::make_shared<bool>(false)] {
    if (std::exchange(*ended, true)) return false;
    inventory_.SetAdOnScreen(false);
    return true;
  };
  try {
    unit.Show(Tied(*this, [show, end, completion = ChooseCompletion(data)](bool rewarded) {
      if (end()) completion(show, rewarded);
    }));
  } catch (const std::exception& error) {
    Logs::Failure(error, "[VNTSDK][Ads] Show{} failed in the provider", kind_.title);
    // If the completion ran before the throw, end() gives false and the show counts as started.
    // Otherwise the caller is told false here, and a completion that comes later is ignored.
    if (end()) {
      RequestAnother();
      manager_.AdBlocker->Disable();
      Notify(data, false);
      return {};
    }
  }
  return {.WasShown = true, .AdInfo = show.adInfo, .Task = show.result.GetTask()};
}

void AdShowFlow::Finish(const Running& show, bool outcome) {
  Logs::Info("[VNTSDK][Ads] Show{} finished", kind_.title);
  manager_.AdBlocker->Disable();
  // A failed Record must not keep the caller from its callback and its result.
  try {
    Record(show);
  } catch (const std::exception& error) {
    Logs::Failure(error, "[VNTSDK][Ads] Failed to record a finished {}", kind_.noun);
  }
  SDK::SetCrashMetadata("successful_creative_id", show.adInfo.CreativeId.value_or(""));
  AdManager::RestartAudio();
  Notify(show.data, outcome);
  show.result.Complete(outcome);
}

void AdShowFlow::Notify(const AdData& data, bool outcome) {
  if (data.CompleteCallback) Guarded([&] { data.CompleteCallback(outcome); });
}

void AdShowFlow::LogUnit(const IAdUnit& unit) {
  Logs::Info(R"([VNTSDK][Ads] Show adunit "{}" tag "{}" mediation "{}")", unit.AdUnitId, unit.Tag.value_or(""),
             unit.Mediation);
}

void AdShowFlow::ListenTo(IAdUnit& unit) const {
  unit.OnShown = std::bind_front(kind_.onShown, &manager_);
  unit.OnClicked = std::bind_front(kind_.onClicked, &manager_);
  unit.OnHidden = std::bind_front(kind_.onHidden, &manager_);
  unit.OnFailedToDisplay = std::bind_front(kind_.onFailedToDisplay, &manager_);
}

void AdShowFlow::RequestAnother() const {
  Guarded([this] { (manager_.*kind_.request)(); });
}

}  // namespace zen
