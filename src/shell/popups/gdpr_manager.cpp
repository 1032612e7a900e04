/*
 * Decides whether the consent notice is due and records what comes of it. Showing it only sends an
 * analytics event; accepting also stores the consent status that CheckToShow() looks for.
 */
#include "shell/popups/gdpr_manager.h"

#include "ads/manager/ad_manager.h"
#include "platform/analytics/analytics.h"
#include "platform/core/data_regulations_manager.h"
#include "platform/core/sdk.h"
#include "platform/core/sdk_stats.h"
#include "platform/network/game_server.h"

namespace zen::GDPRManager {

bool AppliesForGDPR() {
  const auto initCall = SDK::GameServer().InitCallTask();
  // The result is read only from a completed call. Until then the answer is no, so the same
  // question may get a different answer later in the run.
  if (initCall.Status() != TaskStatus::Completed) return false;
  const auto regulations = initCall.Result().DataRegulations;
  return regulations && regulations->GDPR;
}

bool CheckToShow() {
  return !SDK::Stats().FirstStartup() && SDK::Ads().Initialized() && AppliesForGDPR() &&
         !SDK::DataRegulations().HasGDPRConsentStatus();
}

void Showed() { SDK::Analytics().LogEvent(AnalyticEvents::GDPRView); }

void Accepted() {
  SDK::DataRegulations().SetGDPRConsentStatus(true);
  SDK::Analytics().LogEvent(AnalyticEvents::GDPRConsent);
}

}  // namespace zen::GDPRManager
