/*
 * Connects dot connect's popups and star count to the game manager: the banner around the
 * tutorial, the video that earns hints, and the total in the top bar. Each looks the manager up at
 * the moment of use and skips the call when none is registered, so none of them keeps a pointer to
 * it.
 */
#include "games/levelpack/dot_connect/screens/dot_popups.h"

#include <fmt/format.h>

#include "games/levelpack/dot_connect/game_events.h"
#include "games/levelpack/dot_connect/game_manager.h"
#include "games/levelpack/kit/reward_ad_button.h"
#include "games/levelpack/kit/screen_manager.h"
#include "ui/style/style.h"

namespace zen::dot_connect {
void TutorialPopup::OnShowing(const levelpack::PopupData& inData) {
  TutorialScreen::OnShowing(inData);
  if (GameManager* manager = GameManager::Registered()) manager->ShowBanner(false);
}

void TutorialPopup::OnHiding(bool cancelled) {
  TutorialScreen::OnHiding(cancelled);
  const levelpack::ScreenManager* screens = levelpack::ScreenManager::Registered();
  GameManager* manager = GameManager::Registered();
  // Closed over any screen but the game screen, the tutorial leaves the banner as it is.
  if (manager && screens && screens->CurrentScreenId() == levelpack::ScreenIds::kGame) manager->ShowBanner(true);
}

void NotEnoughHintsPopup::Build(Node& root) {
  const std::string more = hintsToReward_ == 1 ? "a hint" : fmt::format("{} hints", hintsToReward_);
  levelpack::PopupCard card =
      levelpack::BuildPopupCard(root, "lightbulb", "Out of hints", "Watch a short video to get " + more + " for free.");
  style::PillButton(card.buttons, "later", "Not now", [this] { Hide(true); }, style::Emphasis::Secondary);
  const style::Pill watch = style::PillButton(
      card.buttons, "watch", "Watch", [this] { Hide(true); }, style::Emphasis::Main, "ondemand_video");
  // The pill has two parts: its own press action, which hides the popup, and this component, which
  // gets the video and the hint grant as callbacks. The callbacks capture nothing, so they do not
  // depend on the popup still existing.
  auto& reward = watch.node.Add<levelpack::RewardAdButton>(policy_);
  reward.uiContainer = watch.node;
  reward.hintsToReward = hintsToReward_;
  reward.showAdReward = [](std::function<void(bool)> completion) {
    if (GameManager* manager = GameManager::Registered()) manager->ShowADRewardedVideo(std::move(completion));
  };
  reward.grantHints = [](int hints) {
    if (GameManager* manager = GameManager::Registered()) manager->GiveHints(hints);
  };
}

Node& StarTotal::Chip(Node& parent) {
  Node& chip = style::Row(parent, {.spacing = style::Dp(4), .padding = Insets::Sides(style::Dp(12), 0)});
  chip.SetName("star total");
  style::Sized(chip, {.height = style::Dp(36)});
  style::Raise(chip, style::Tone::Card, style::Dp(18));
  style::Symbol(chip, "star", style::Tone::Highlight, style::Dp(22));
  Label& amount = style::Text(chip, "0", style::Type::Strong);
  amount.GetNode().SetName("stars");
  chip.Add<StarTotal>().starAmountText_ = amount;
  return chip;
}

// The first refresh replaces the "0" that Chip wrote; after that the event brings later changes.
void StarTotal::OnStart() {
  Refresh();
  if (GameEventManager* events = GameEventManager::Instance()) {
    events->RegisterEventHandler(GameEventManager::StarsIncreased, *this, &StarTotal::OnStarsIncreased);
  }
}

void StarTotal::OnStarsIncreased(const std::string&, const levelpack::EventData&) { Refresh(); }

// Reads the total afresh and ignores the event's data, so a repeated event does no harm. Without a
// manager the old text stays.
void StarTotal::Refresh() {
  if (const GameManager* manager = GameManager::Registered(); manager && starAmountText_) {
    starAmountText_->SetText(std::to_string(manager->StarAmount()));
  }
}

}  // namespace zen::dot_connect
