/*
 * Declares a popup built around the shared level-complete card, with star, message and gift nodes
 * of its own. The accessors read Refs that Build fills, so they yield null until then.
 */
#pragma once

#include <string>

#include "engine/canvas/icon.h"
#include "engine/canvas/label.h"
#include "games/levelpack/kit/popup.h"
#include "games/levelpack/kit/progress_bar.h"
#include "games/levelpack/packs/level_complete_card.h"

namespace zen::block_escape {

/// Celebrates a finished level: the star earned, had or missed, the moves, and the way to the next hint gift, which
/// it hands out when the count reaches the period.
class LevelCompletePopup : public levelpack::Popup {
 public:
  // Must stay below the one second that OnShowing puts between the star and the bar, or the two
  // overlap.
  static constexpr float StarEarnedAnimDuration = 0.75f;
  // Must stay below the 0.75 seconds that OnShowing waits before the gift opens.
  static constexpr float RewardProgressAnimDuration = 0.5f;
  static constexpr float kGiftOpenSeconds = 0.9f;

  explicit LevelCompletePopup(const levelpack::KitPolicy& policy) : Popup(policy) { canAndroidBackClosePopup = false; }

  // An fmt format string, in which {0} takes the number of moves.
  std::string youCompletedText = "You completed level in {0} moves";
  std::string youEarnedText = "You earned +1 star!";

  Label* InfoText() const { return infoText_.Get(); }
  Label* StarMessageText() const { return starMessageText_.Get(); }
  Label* RewardProgressText() const { return card_.gift.countText.Get(); }
  levelpack::ProgressBar* RewardProgressBar() const { return card_.gift.bar.Get(); }
  Node* NextLevelButton() const { return card_.nextLevelButton.Get(); }
  Node* BackToMenuButton() const { return card_.backToMenuButton.Get(); }
  Node* StarImage() const { return starImage_.Get(); }
  Node* StarMessageContainer() const { return starMessageContainer_.Get(); }
  Node* GiftAnimationContainer() const { return giftAnimationContainer_.Get(); }

  void PlayStarEarnedAnimation(float startDelay);
  void PlayHintsAwardedAnimation(float startDelay, int amountOfHints);

 protected:
  void Build(Node& root) override;
  void Initialize() override;
  void OnShowing(const levelpack::PopupData& inData) override;
  void OnHiding(bool cancelled) override;

 private:
  void StopGift();

  levelpack::LevelCompleteCard card_;
  Ref<Node> coinRewardObject_, starImage_, starMessageContainer_, giftAnimationContainer_;
  Ref<Icon> starIcon_;
  Ref<Label> starMessageText_, infoText_, rewardCoinAmountText_, hintRewardText_;
  // The star message as built, still with its {0} for the target, from which each showing without
  // a star formats its text.
  std::string originalMessageText_;
};

}  // namespace zen::block_escape
