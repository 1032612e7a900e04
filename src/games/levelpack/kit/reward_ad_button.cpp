/*
 * Offers a rewarded video on a button and hands out the reward once the ad reports it as earned.
 * The policy's rewardButton mode steers the whole path: when the click is connected, whether the
 * container follows the currency, what is granted and which popup follows. A click goes from
 * OnClicked through ShowRewardedVideo to OnRewardAdGranted, or in one mode to
 * OnSomethingWentWrong. A separate small component opens a link when its button is clicked.
 */
#include "games/levelpack/kit/reward_ad_button.h"

#include "ads/manager/ad_manager.h"
#include "engine/canvas/button.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/type_name.h"
#include "engine/system/device.h"
#include "engine/system/outside.h"
#include "games/levelpack/kit/currency_manager.h"
#include "games/levelpack/kit/popup_manager.h"
#include "platform/core/sdk.h"

namespace zen::levelpack {
namespace {

// The typeid of a reference to a polymorphic object gives its dynamic type, so the error names the
// derived component. Callers get null and connect nothing.
Button* ButtonOf(const Component& component) {
  auto* button = component.GetNode().Get<Button>();
  if (!button) Log::Error("[{}] {} has no button", TypeName(typeid(component)), component.GetNode().Name());
  return button;
}

void ShowPopup(const std::string& popupId, PopupData data = {}) {
  if (PopupManager::Exists()) PopupManager::Instance()->Show(popupId, std::move(data));
}

}  // namespace

void ShowRewardedVideo(const ShowAdReward& show, const KitPolicy& policy, const Object& owner,
                       std::function<void(bool earned)> completed) {
  // Tied before the choice below, so the game's own `show` and the SDK receive the same callback.
  auto tied = Tied(owner, std::move(completed));
  if (show) return show(std::move(tied));
  SDK::Ads().ShowRewardedVideo(policy.adPlacement, std::move(tied));
}

void OpenLinkButton::OnStart() {
  if (Button* button = ButtonOf(*this)) {
    button->Clicked.Connect(*this, [this] { Slot<Outside>().OpenUrl(url); });
  }
}

void RewardAdButton::OnCreate() {
  // This mode connects here and the others in OnStart; the two opposite checks keep the click from
  // being connected twice.
  if (policy_.rewardButton != KitPolicy::RewardButton::ManagerHints) return;
  if (Button* button = ButtonOf(*this)) button->Clicked.Connect(*this, [this] { OnClicked(); });
}

void RewardAdButton::OnStart() {
  if (policy_.rewardButton == KitPolicy::RewardButton::ManagerHints) return;
  CurrencyManager* store = CurrencyManager::Registered();
  // The currency is known before the button first decides whether to show.
  if (store && policy_.rewardButton == KitPolicy::RewardButton::StoreAmount) {
    currencyId = store->RewardedVideoCurrency();
  }
  SetContainer(false);
  UpdateUI();
  if (store) {
    store->OnCurrencyChanged.Connect(*this, [this](const std::string& changed) {
      // Changes of other currencies cannot alter whether this button shows.
      if (changed == currencyId) UpdateUI();
    });
  }
  if (Button* button = ButtonOf(*this)) button->Clicked.Connect(*this, [this] { OnClicked(); });
}

void RewardAdButton::SetContainer(bool on) {
  if (Node* container = uiContainer.Get()) container->SetActive(on);
}

void RewardAdButton::UpdateUI() {
  // The threshold itself counts as low: with a threshold of 5, an amount of 5 still shows the
  // button. Without a currency manager nothing counts as low, so a button meant only for low
  // amounts stays hidden.
  const bool low =
      CurrencyManager::Exists() && CurrencyManager::Instance()->GetAmount(currencyId) <= currencyShowTheshold;
  SetContainer(!showOnlyWhenCurrencyIsLow || low);
}

int RewardAdButton::RewardAmount() const {
  // The store learns the amount only as it starts, after this button may have started.
  if (policy_.rewardButton == KitPolicy::RewardButton::StoreAmount && CurrencyManager::Exists()) {
    return CurrencyManager::Instance()->RewardedVideoAmount();
  }
  return amountToReward;
}

void RewardAdButton::OnClicked() {
  switch (policy_.rewardButton) {
    case KitPolicy::RewardButton::ManagerHints:
      return ShowRewardedVideo(showAdReward, policy_, *this, [this](bool earned) {
        if (earned) OnRewardAdGranted();
      });
    // The one mode that answers an unearned ad with a popup.
    case KitPolicy::RewardButton::StoreAmount:
      SetContainer(false);
      ShowRewardedVideo(showAdReward, policy_, *this, [this](bool earned) {
        if (earned) {
          OnRewardAdGranted();
        } else {
          OnSomethingWentWrong();
        }
      });
      return SetContainer(true);
    case KitPolicy::RewardButton::SceneAmount:
      SetContainer(false);
      return ShowRewardedVideo(showAdReward, policy_, *this, [this](bool earned) {
        if (earned) OnRewardAdGranted();
      });
    case KitPolicy::RewardButton::None:
      return;
  }
}

void RewardAdButton::OnRewardAdGranted() {
  if (policy_.rewardButton == KitPolicy::RewardButton::ManagerHints) {
    if (grantHints) {
      grantHints(hintsToReward);
    } else {
      Log::Error("[RewardAdButton] {} has no game to give the hints to", GetNode().Name());
    }
    return ShowPopup("reward_ad_granted");
  }
  if (!CurrencyManager::Exists()) {
    Log::Error("[RewardAdButton] There is no store of currencies to give the reward to");
    return;
  }
  CurrencyManager& store = *CurrencyManager::Instance();
  const int amount = RewardAmount();
  // Keeps the public field in step with what was really given, as in the store mode the amount
  // comes from the currency manager.
  amountToReward = amount;
  store.Give(currencyId, amount);
  if (policy_.rewardButton == KitPolicy::RewardButton::SceneAmount) {
    if (showRewardGrantedPopup) {
      // A popup reads its data by position and exact type. This mode passes title and message, the
      // store mode below passes amount and currency id, so the popup behind the id must expect the
      // matching pair.
      ShowPopup(rewardGrantedPopupId, {std::any(rewardGrantedPopupTitle), std::any(rewardGrantedPopupMessage)});
    }
    return;
  }
  if (showRewardGrantedPopup) return ShowPopup(rewardGrantedPopupId, {std::any(amount), std::any(currencyId)});
  // Reached only in the store mode with the popup turned off; otherwise the return above has
  // already handed over to the popup.
  store.UpdateCurrencyText(currencyId, -1);
}

// Network reachability is read after the ad has failed, not before it is asked for, and picks
// between the two popup ids.
void RewardAdButton::OnSomethingWentWrong() {
  ShowPopup(Slot<Device>().IsNetworkReachable() ? somethingWentWrongPopupId : noConnectionPopupId);
}

}  // namespace zen::levelpack
