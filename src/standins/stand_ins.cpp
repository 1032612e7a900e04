#include "standins/stand_ins.h"

#include "standins/analytics_stand_ins.h"
#include "standins/device_plugins.h"
#include "standins/haptics.h"

namespace zen {

void InstallStandIns() {
  InstallDevicePlugins();
  InstallHaptics();
  InstallAnalyticsStandIns();
}

}  // namespace zen
