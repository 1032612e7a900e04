/*
 * Finds which of the listed apps are installed, by reading the app list from a resource and asking
 * a platform plugin about each bundle id.
 */
#include "platform/device/cross_promo.h"

#include "engine/core/format.h"
#include "engine/core/runtime.h"
#include "engine/system/plugins.h"
#include "platform/core/logs.h"
#include "platform/storage/vantor_json.h"

namespace zen {

bool CrossPromoAppCheck::CheckIfInstalled(const std::string& bundleId, const std::string&) {
  return Slot<Plugins>().Call(kClassName, "check", {.arguments = {bundleId}});
}

std::vector<CrossPromoHelper::App> CrossPromoHelper::Apps() {
  // The resource is marked optional and is requested again on each call.
  return Vantor::JSON::DeserializeFromResources<std::vector<App>>("CrossPromoApps", {},
                                                                  Vantor::JSON::Resource::Optional);
}

std::vector<std::string> CrossPromoHelper::InstalledApps() {
  std::vector<std::string> installed;
  for (const App& app : Apps()) {
    const bool found = CrossPromoAppCheck::CheckIfInstalled(app.BundleId, app.UrlScheme + "://");
    // Logged before the filter, so apps that were not found show up as well. The result keeps the
    // order of the list.
    Logs::Info(R"([VNTSDK][CrossPromo] Checking if app installed ("{}", "{}") -> {})", app.BundleId, app.UrlScheme,
               ToText(found));
    if (found) installed.push_back(app.BundleId);
  }
  return installed;
}

}  // namespace zen
