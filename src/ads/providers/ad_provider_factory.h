#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/ordered_map.h"

namespace zen {

class AdProvider;
class PostBidProvider;

class IAdProviderFactory {
 public:
  virtual ~IAdProviderFactory() = default;

  /// The main provider.
  virtual std::unique_ptr<AdProvider> Create() = 0;
  /// The one that always runs beside it.
  virtual std::unique_ptr<PostBidProvider> CreatePostBid();
};

/// Chooses by the name in the preferences, else by the remote "ads_mediation". An unknown name gives the default one.
class DefaultAdProviderFactory : public IAdProviderFactory {
 public:
  static constexpr char AdProviderNameOverridePrefsKey[] = "VNT_AdManager_AdProviderNameOverride";

  std::unique_ptr<AdProvider> Create() override;

 protected:
  using Builder = std::function<std::unique_ptr<AdProvider>()>;

  /// Registers "dummy" and "max". An override that registers more keeps "max" as the default, unless it sets another.
  virtual void RegisterAdProviders();
  void Register(const std::string& name, Builder builder);

  /// Used when the chosen name is unknown.
  std::string defaultAdProviderName_ = "max";

 private:
  std::string ChosenName() const;

  OrderedMap<std::string, Builder> builders_;
};

}  // namespace zen
