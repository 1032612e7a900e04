#pragma once

#include <string>
#include <vector>

#include "engine/canvas/label.h"
#include "engine/core/ordered_map.h"
#include "engine/core/signal.h"
#include "games/levelpack/kit/kit_policy.h"
#include "games/levelpack/kit/popup.h"
#include "games/levelpack/kit/save_manager.h"

namespace zen::levelpack {

/// What a currency does around its amount.
struct CurrencySettings {
  // In a game whose amounts are bound to text elements:
  bool autoUpdateCurrencyText = true;
  Ref<Label> currencyText;

  // In a game whose failed spends open popups:
  bool showNotEnoughCurrencyPopup = false;
  std::string notEnoughCurrencyPopupId;
  std::string popupTitleText;
  std::string popupMessageText;
  bool popupHasStoreButton = false;
  bool popupHasRewardAdButton = false;
  std::string rewardButtonText;
  std::string rewardCurrencyId;
  int rewardAmount = 0;
  bool showRewardAdGrantedPopup = false;
  std::string rewardAdGrantedPopupId;
  std::string rewardAdGrantedPopupTitle;
  std::string rewardAdGrantedPopupMessage;
};

struct CurrencyInfo {
  std::string id;
  int startingAmount = 0;
  CurrencySettings settings;
};

/// The values a game's configuration gives the store of a game that reads them there.
struct CurrencyConfiguration {
  int startingHints = 0;
  int rewardedVideoHints = 0;
};

/// The game's spendable currencies, kept in the save document under "currency_manager". No bound is enforced.
class CurrencyManager : public SingletonComponent<CurrencyManager>, public ISaveable {
 public:
  static constexpr char kHints[] = "hints";

  CurrencyManager(const KitPolicy& policy, std::vector<CurrencyInfo> currencies,
                  CurrencyConfiguration configuration = {})
      : policy_(policy), currencyInfos_(std::move(currencies)), configuration_(configuration) {}

  /// (currencyId), after every change.
  Signal<std::string> OnCurrencyChanged;

  const std::string& RewardedVideoCurrency() const { return rewardedVideoCurrency_; }
  int RewardedVideoAmount() const { return rewardedVideoAmount_; }

  /// 0 for an unknown currency.
  int GetAmount(const std::string& currencyId) const;
  bool TrySpend(const std::string& currencyId, int amount);
  void Give(const std::string& currencyId, int amount);
  /// "id;amount", for callers bound in the scene.
  void Give(const std::string& data);
  /// Shows `specificAmount` when it is 0 or more, else the amount held.
  void UpdateCurrencyText(const std::string& currencyId, int specificAmount);
  bool CheckCurrencyExists(const std::string& currencyId) const;
  const CurrencySettings* SettingsOf(const std::string& currencyId) const;

  std::string SaveId() const override { return "currency_manager"; }
  Json Save() override;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  enum class Refresh { IfAutomatic, Always };

  bool Load();
  void Change(const std::string& currencyId, int delta, Refresh refresh);
  void OnSpendFailed(const CurrencyInfo& info);
  const CurrencyInfo* Find(const std::string& currencyId) const;
  bool HasText() const { return policy_.currencies == KitPolicy::Currencies::ConfiguredWithText; }

  const KitPolicy& policy_;
  std::vector<CurrencyInfo> currencyInfos_;
  CurrencyConfiguration configuration_;
  OrderedMap<std::string, int> currencyAmounts_;
  std::string rewardedVideoCurrency_ = kHints;
  int rewardedVideoAmount_ = 0;
};

/// Shows one currency's amount on the label of its node, and follows its changes.
class CurrencyText : public Component {
 public:
  explicit CurrencyText(std::string id = {}) : currencyId(std::move(id)) {}

  std::string currencyId;
  bool displayZeroString = false;
  std::string zeroString;

 protected:
  void OnStart() override;

 private:
  void Show();
};

}  // namespace zen::levelpack
