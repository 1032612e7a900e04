#include "platform/device/cross_promo.h"

#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/core/runtime.h"
#include "engine/system/plugins.h"
#include "engine/system/resources.h"
#include "platform/core/logs.h"

namespace zen {

bool CrossPromoAppCheck::CheckIfInstalled(const std::string& bundleId, const std::string&) {
  return Slot<Plugins>().Call(kClassName, "check", {.arguments = {bundleId}});
}

std::vector<CrossPromoHelper::App> CrossPromoHelper::Apps() {
  return FromJsonText<std::vector<App>>(Slot<Resources>().ReadJson("CrossPromoApps").value_or("[]"));
}

std::vector<std::string> CrossPromoHelper::InstalledApps() {
  std::vector<std::string> installed;
  for (const App& app : Apps()) {
    const bool found = CrossPromoAppCheck::CheckIfInstalled(app.BundleId, app.UrlScheme + "://");
    Logs::Info(R"([VNTSDK][CrossPromo] Checking if app installed ("{}", "{}") -> {})", app.BundleId, app.UrlScheme,
               ToText(found));
    if (found) installed.push_back(app.BundleId);
  }
  return installed;
}

}  // namespace zen
