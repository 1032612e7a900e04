#include "standins/stand_ins.h"

#include "standins/analytics_stand_ins.h"
#include "standins/device_plugins.h"
#include "standins/haptics.h"
#include "standins/recording_share_sheet.h"
#include "standins/window_dialogs.h"

namespace zen {

void InstallStandIns() {
  InstallDevicePlugins();
  InstallHaptics();
  InstallAnalyticsStandIns();
  NativePopups::Install(std::make_shared<WindowDialogs>());
  Slot<std::unique_ptr<ShareSheet>>() = std::make_unique<RecordingShareSheet>();
}

}  // namespace zen
