#include "standins/stand_ins.h"

#include "standins/analytics_stand_ins.h"
#include "standins/device_plugins.h"

namespace zen {

void InstallStandIns() {
  InstallDevicePlugins();
  InstallAnalyticsStandIns();
}

}  // namespace zen
