#pragma once

#include <functional>
#include <string>

#include "engine/canvas/label.h"
#include "games/levelpack/kit/currency_manager.h"
#include "games/levelpack/kit/popup.h"
#include "games/levelpack/kit/reward_ad_button.h"
#include "games/levelpack/kit/toggle_slider.h"
#include "ui/widgets/vantor_toggle.h"

namespace zen::levelpack {

/// The ids of the popups that the kit opens by itself.
namespace PopupIds {
inline constexpr char kTutorial[] = "tutorial";
inline constexpr char kDebug[] = "debug";
inline constexpr char kNoConnection[] = "no_connection";
inline constexpr char kRewardAdGranted[] = "reward_ad_granted";
}  // namespace PopupIds

/// A slide switch in the look of the app: a track in the line's tone and a knob that takes the accent when on.
ToggleSlider& SlideSwitch(Node& parent, const KitPolicy& policy, std::string name);

/// The game's settings: the sound switch, the privacy policy, and the rules where the game has them; in a game with
/// the extras also music, the app's version and a hidden way to the debug popup.
class SettingsPopup : public Popup {
 public:
  using Popup::Popup;

  /// Writes the button text of the game's tutorial.
  std::function<void(const std::string&)> setTutorialButtonText;
  /// Blocks the game's input while the popup shows, and gives it back.
  std::function<void(bool blocked)> blockGameInput;

  void OnClickPrivacyPolicy();
  void OnClickRulesButton();
  void OnClickDebugButton();
  int DebugClickCounter() const { return debugClickCounter_; }

  Vantor::UI::VantorToggle* AppToggle() const { return appToggle_.Get(); }
  ToggleSlider* SoundSlider() const { return soundSlider_.Get(); }
  ToggleSlider* MusicSlider() const { return musicSlider_.Get(); }
  Label* VersionText() const { return versionText_.Get(); }

 protected:
  void Build(Node& root) override;
  void OnStart() override;
  void OnShowing(const PopupData& inData) override;
  void OnHiding(bool cancelled) override;

 private:
  Ref<Vantor::UI::VantorToggle> appToggle_;
  Ref<ToggleSlider> soundSlider_, musicSlider_;
  Ref<Label> versionText_;
  int debugClickCounter_ = 0;
};

/// Confirms the reward of a video that was watched to the end.
class RewardAdGrantedPopup : public Popup {
 public:
  using Popup::Popup;

  Label* AmountText() const { return amountText_.Get(); }
  Label* TitleText() const { return titleText_.Get(); }
  Label* MessageText() const { return messageText_.Get(); }

 protected:
  void Build(Node& root) override;
  void OnShowing(const PopupData& inData) override;
  void OnHiding(bool cancelled) override;

 private:
  Ref<Label> amountText_, titleText_, messageText_;
  int amount_ = 0;
  std::string currencyId_;
};

/// Tells the player that a spend needs more than they hold, and offers a video or the store for more.
class NotEnoughCurrencyPopup : public Popup {
 public:
  using Popup::Popup;

  /// The game manager's way to the video.
  ShowAdReward showAdReward;

  void OnRewardAdButtonClick();
  void OnRewardAdGranted();
  void OnRewardAdLoaded();
  void OnRewardAdClosed() {}

  const CurrencySettings& GetCurrencySettings() const { return currencySettings_; }
  Node* RewardAdButton() const { return rewardAdButton_.Get(); }
  Node* StoreButton() const { return storeButton_.Get(); }

 protected:
  void Build(Node& root) override;
  void OnShowing(const PopupData& inData) override;

 private:
  Ref<Label> titleText_, messageText_, rewardAdButtonText_;
  Ref<Node> rewardAdButton_, storeButton_, buttonsContainer_;
  CurrencySettings currencySettings_;
};

}  // namespace zen::levelpack
