#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/json_text.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace zen {

/// The client of the outside ad-mediation service. It answers later, on the main thread.
class MediationClient : public Object {
 public:
  enum class Format { Interstitial, Rewarded, Banner };
  enum class Position { TopCenter, BottomCenter };

  struct AdUnit {
    Format format;
    std::string id;

    auto operator<=>(const AdUnit&) const = default;
  };

  struct AdRecord {
    std::optional<std::string> networkName, creativeId;
    double revenue = 0;
  };

  /// What became of the ads of one format. The first argument is the id of the ad unit.
  struct Callbacks {
    using AdSignal = Signal<const std::string&, const std::optional<AdRecord>&>;
    using ErrorSignal = Signal<const std::string&, int>;

    AdSignal Loaded, RevenuePaid, Clicked, RewardReceived, Hidden;
    ErrorSignal LoadFailed, DisplayFailed;
  };

  /// Throws when the app has installed none.
  static MediationClient& Installed();

  Signal<> Initialized;
  Callbacks& CallbacksOf(Format format) { return callbacks_[format]; }

  virtual std::string LogTag() const = 0;
  virtual bool IsTablet() const = 0;

  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void EnableVerboseLogging() = 0;
  virtual void Mute() = 0;
  virtual void SetHasUserConsent(bool consent) = 0;
  virtual void SetGlobalParameter(const std::string& key, const std::string& value) = 0;
  virtual void Initialize() = 0;
  virtual void ShowDebugger() = 0;

  virtual void SetParameter(const AdUnit& unit, const std::string& key, const std::string& value) = 0;
  /// A floor below zero sets nothing.
  void SetCpmFloor(const AdUnit& unit, float floor);
  /// For an object that stays on the device, such as a bid.
  virtual void SetLocalParameter(const AdUnit& unit, const std::string& key, const Json& value) = 0;

  /// These three are for the full-screen formats.
  virtual void Load(const AdUnit& unit) = 0;
  virtual bool IsReady(const AdUnit& unit) const = 0;
  virtual void Show(const AdUnit& unit) = 0;

  /// A new banner loads by itself, and is hidden until it is shown.
  virtual void CreateBanner(const std::string& id, Position position) = 0;
  virtual void ShowBanner(const std::string& id) = 0;
  virtual void HideBanner(const std::string& id) = 0;
  virtual void DestroyBanner(const std::string& id) = 0;

 private:
  std::map<Format, Callbacks> callbacks_;
};

/// Where the app installs the client. A slot.
struct MediationService {
  Ref<MediationClient> client;
};

}  // namespace zen
