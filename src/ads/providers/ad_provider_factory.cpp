/*
 * Selects the main ad provider by name. Create fills the table of builders, ChosenName settles on
 * a name, and the builder under that name makes the provider. The post-bid provider bypasses the
 * table and needs no name.
 */
#include "ads/providers/ad_provider_factory.h"

#include <utility>
#include <vector>

#include <fmt/ranges.h>

#include "ads/providers/dummy_ad_provider.h"
#include "ads/providers/google_ad_provider.h"
#include "ads/providers/mediation_ad_provider.h"
#include "engine/system/preferences.h"
#include "platform/core/logs.h"
#include "platform/core/sdk.h"
#include "platform/remoteconfig/remote_config.h"

namespace zen {

std::unique_ptr<PostBidProvider> IAdProviderFactory::CreatePostBid() { return std::make_unique<GoogleAdProvider>(); }

void DefaultAdProviderFactory::RegisterAdProviders() {
  // Only builders are stored, so no provider is constructed before Create has chosen one.
  Register("dummy", [] { return std::make_unique<DummyAdProvider>(); });
  Register("max", [] { return std::make_unique<MediationAdProvider>(); });
}

void DefaultAdProviderFactory::Register(const std::string& name, Builder builder) {
  // A later registration under the same name replaces the earlier one, so calling Create again
  // adds no duplicates.
  builders_.insert_or_assign(name, std::move(builder));
}

std::unique_ptr<AdProvider> DefaultAdProviderFactory::Create() {
  // This must precede ChosenName, which checks the name against the table and may need a default
  // that an override sets here.
  RegisterAdProviders();
  std::vector<std::string> names;
  for (const auto& [name, builder] : builders_) names.push_back(name);
  Logs::Info("[VNTSDK][Ads] Available ad providers: [{}]", fmt::join(names, ", "));

  const std::string name = ChosenName();
  Logs::Info("[VNTSDK][Ads] Using AdProvider \"{}\"", name);
  // A default set by an override must be registered as well, since a lookup with `at` throws for a
  // missing name.
  return builders_.at(name)();
}

std::string DefaultAdProviderFactory::ChosenName() const {
  const auto remote = SDK::RemoteConfig().GetString("ads_mediation").value_or(defaultAdProviderName_);
  // The preference wins over the remote name even when it is unknown: with the preference "other"
  // and the remote name "dummy", the result is the default "max", not "dummy".
  std::string name = Slot<Preferences>().GetString(AdProviderNameOverridePrefsKey, remote);
  if (builders_.contains(name)) return name;
  Logs::Error(R"([VNTSDK][Ads] Unknown AdProvider name "{}". Falling back to "{}")", name, defaultAdProviderName_);
  return defaultAdProviderName_;
}

}  // namespace zen
