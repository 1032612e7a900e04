#pragma once

#include <optional>

#include "engine/animation/curve.h"
#include "engine/canvas/label.h"
#include "engine/canvas/layers.h"
#include "engine/core/color.h"
#include "engine/scene/routine.h"
#include "games/levelpack/kit/popup.h"
#include "games/levelpack/kit/progress_bar.h"
#include "games/levelpack/packs/level_complete_card.h"

namespace zen::dot_connect {

/// Celebrates a finished level: the moves it took, the star earned or already had, and the way to the next gift of
/// a hint, which opens over the popup when it is given. Shown with [isLastLevel, moves, lines, alreadyEarned, isNew,
/// giftAwarded, previousCount, levelNumber, giftEvery, levelCount]; the game manager gave the hint already.
class LevelCompletePopup : public levelpack::Popup {
 public:
  static constexpr float kStarSeconds = 0.75f;
  static constexpr float kBarSeconds = 0.5f;

  explicit LevelCompletePopup(const levelpack::KitPolicy& policy) : Popup(policy) { canAndroidBackClosePopup = false; }

  /// The colour of the move count in the sentence.
  Color numMovesColor{1, 1, 1, 1};
  std::optional<Curve> starEarnedAnimCurve;

  Label* NumMovesText() const { return numMovesText_.Get(); }
  Label* StarInfoText() const { return starInfoText_.Get(); }
  Label* GiftProgressText() const { return card_.gift.countText.Get(); }
  levelpack::ProgressBar* GiftProgressBar() const { return card_.gift.bar.Get(); }
  levelpack::GiftBox* Gift() const { return card_.gift.giftBox.Get(); }
  Node* NextLevelButton() const { return card_.nextLevelButton.Get(); }
  Node* BackToMenuButton() const { return card_.backToMenuButton.Get(); }
  /// Whether the gift is being opened over the popup.
  bool IsGivingGift() const;

 protected:
  void Build(Node& root) override;
  void OnShowing(const levelpack::PopupData& inData) override;
  void OnHiding(bool cancelled) override;

 private:
  void ResetUI();
  void PlayStarEarned();
  void ShowGiftProgress(bool isNew, bool giftAwarded, int previousCount, int levelNumber, int giftEvery,
                        int levelCount);

  levelpack::LevelCompleteCard card_;
  Ref<Label> numMovesText_, starInfoText_;
  Ref<FadeGroup> starEarnedImage_;
  std::optional<Routine> giveGiftAnimRoutine_;
};

}  // namespace zen::dot_connect
