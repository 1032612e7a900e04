#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "games/levelpack/kit/kit_policy.h"

namespace zen::levelpack {

/// How a game shows a rewarded video, which ends by telling whether the reward was earned.
using ShowAdReward = std::function<void(std::function<void(bool earned)> completed)>;

/// Shows the video through the game's own way when it has one, and else through the app's ads at the game's
/// placement. The completion is dropped once `owner` is gone.
void ShowRewardedVideo(const ShowAdReward& show, const KitPolicy& policy, const Object& owner,
                       std::function<void(bool earned)> completed);

/// A button that opens a web address.
class OpenLinkButton : public Component {
 public:
  explicit OpenLinkButton(std::string address = {}) : url(std::move(address)) {}

  std::string url;

 protected:
  void OnStart() override;
};

/// A button that offers a rewarded video for currency or hints.
class RewardAdButton : public Component {
 public:
  explicit RewardAdButton(const KitPolicy& policy) : policy_(policy) {}

  /// The button's visible part.
  Ref<Node> uiContainer;
  bool showOnlyWhenCurrencyIsLow = false;
  /// The spelling is the one that the games' scenes use.
  int currencyShowTheshold = 0;
  bool testInEditor = false;
  /// In a game whose store names the video's currency, it is taken from there.
  std::string currencyId;
  int amountToReward = 0;
  bool showRewardGrantedPopup = false;
  std::string rewardGrantedPopupId;
  std::string somethingWentWrongPopupId, noConnectionPopupId;
  std::string rewardGrantedPopupTitle, rewardGrantedPopupMessage;
  int hintsToReward = 0;

  /// The game manager's way to the video.
  ShowAdReward showAdReward;
  /// The game manager's hints, for a game that keeps them there.
  std::function<void(int hints)> grantHints;

  void UpdateUI();
  void OnClicked();
  void OnRewardAdGranted();
  void OnSomethingWentWrong();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  /// What the video gives: the store's current figure, in a game whose store names it.
  int RewardAmount() const;
  void SetContainer(bool on);

  const KitPolicy& policy_;
};

}  // namespace zen::levelpack
