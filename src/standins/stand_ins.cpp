#include "standins/stand_ins.h"

#include "engine/core/runtime.h"
#include "standins/analytics_stand_ins.h"
#include "standins/consent_plugin.h"
#include "standins/device_plugins.h"
#include "standins/haptics.h"
#include "standins/header_bidding.h"
#include "standins/mediation.h"
#include "standins/notifications.h"
#include "standins/post_bid.h"
#include "standins/recording_share_sheet.h"
#include "standins/window_dialogs.h"

namespace zen {

void InstallStandIns() {
  InstallDevicePlugins();
  InstallHaptics();
  InstallAnalyticsStandIns();
  NativePopups::Install(std::make_shared<WindowDialogs>());
  Slot<std::unique_ptr<ShareSheet>>() = std::make_unique<RecordingShareSheet>();

  // The service uses the very object in the slot, so settings made through
  // Slot<MediationStandIn>() affect the ads the app sees.
  Slot<MediationService>().client = Slot<MediationStandIn>();
  Slot<HeaderBiddingService>().client = Slot<HeaderBiddingStandIn>();
  Slot<PostBidStandIn>().Install();
  Slot<ConsentStandIn>().Install();
  Slot<PushStandIn>().Install();
  Slot<NotificationService>().center = Slot<NotificationCenterStandIn>();
}

}  // namespace zen
