#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "ads/providers/mediation_client.h"
#include "engine/core/task.h"
#include "engine/scene/node.h"
#include "standins/recent.h"

namespace zen {

/// The mediation service, with a placeholder for every ad. A slot. It answers on a later frame, and a show reports the
/// revenue, then the reward if it was watched out, then that it is hidden.
class MediationStandIn final : public MediationClient {
 public:
  static constexpr int kNoFill = 204;
  static constexpr int kNotReady = -24;

  /// Drops the loaded ad of that unit.
  void Expire(const std::string& id);

  /// What every ad says of itself.
  std::optional<AdRecord> ad = AdRecord{.networkName = "placeholder", .creativeId = "placeholder-card"};
  /// The loads of these ad units fail with kNoFill.
  std::set<std::string> unfilled;
  bool failNextDisplay = false;
  /// However large it is, the window stands for a phone.
  bool tablet = false;
  /// What it was told, such as "load rewarded <id>" or "set banner <id> <key>=<value>".
  Recent<std::string> calls;

  std::string LogTag() const override { return "Mediation"; }
  bool IsTablet() const override { return tablet; }

  void SetSdkKey(const std::string& key) override { calls.Add("key " + key); }
  void SetUserId(const std::string& id) override { calls.Add("user " + id); }
  void EnableVerboseLogging() override { calls.Add("verbose"); }
  void Mute() override { calls.Add("mute"); }
  void SetHasUserConsent(bool consent) override;
  void SetGlobalParameter(const std::string& key, const std::string& value) override;
  void Initialize() override;
  void ShowDebugger() override;

  void SetParameter(const AdUnit& unit, const std::string& key, const std::string& value) override;
  void SetLocalParameter(const AdUnit& unit, const std::string& key, const Json& value) override;

  void Load(const AdUnit& unit) override;
  bool IsReady(const AdUnit& unit) const override { return ready_.contains(unit); }
  void Show(const AdUnit& unit) override;

  void CreateBanner(const std::string& id, Position position) override;
  void ShowBanner(const std::string& id) override;
  void HideBanner(const std::string& id) override;
  void DestroyBanner(const std::string& id) override;

 private:
  struct Banner {
    AdUnit unit;
    Position position;
    bool wanted = false;
  };

  void Note(std::string_view verb, const AdUnit& unit, std::string_view detail = {});
  std::function<void()> ClickOn(const AdUnit& unit);
  Task<> ReportInitialized();
  Task<> Fetch(AdUnit unit);
  Task<> Play(AdUnit unit);
  void SetBannerWanted(const std::string& id, bool wanted);
  void RefreshStrip();

  std::optional<bool> consent_;
  std::set<AdUnit> requested_, ready_;
  std::optional<Banner> banner_;
  Ref<Node> strip_;
};

}  // namespace zen
