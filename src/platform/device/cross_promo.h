#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zen {

class CrossPromoAppCheck {
 public:
  static constexpr std::string_view kClassName = "com.vantor.CrossPromoAppCheck";

  /// This platform goes by the bundle id alone.
  static bool CheckIfInstalled(const std::string& bundleId, const std::string& url);
};

/// The maker's other apps.
class CrossPromoHelper {
 public:
  struct App {
    std::string BundleId, UrlScheme;

    void Fields(auto& field) {
      field("bundle_id", BundleId);
      field("url_scheme", UrlScheme);
    }
  };

  /// As the resource "CrossPromoApps" lists them.
  static std::vector<App> Apps();
  /// The bundle ids of those that are on this device.
  static std::vector<std::string> InstalledApps();
};

}  // namespace zen
