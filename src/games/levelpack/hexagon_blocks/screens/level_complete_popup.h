#pragma once

#include <optional>

#include "engine/canvas/label.h"
#include "engine/canvas/layers.h"
#include "engine/scene/routine.h"
#include "games/levelpack/kit/popup.h"
#include "games/levelpack/kit/progress_bar.h"
#include "games/levelpack/packs/level_complete_card.h"

namespace zen::hexagon_blocks {

/// Celebrates a filled grid and shows the way to the next gift of hints: the bar slides as a new level counts, and
/// when it reaches the period the gift box opens over the popup. The hints themselves were given by the game manager.
/// Shown with [isLastLevel, isNew, gift, before, number, perGift, giftHints].
class LevelCompletePopup : public levelpack::Popup {
 public:
  static constexpr float kBarSeconds = 0.5f;

  explicit LevelCompletePopup(const levelpack::KitPolicy& policy) : Popup(policy) { canAndroidBackClosePopup = false; }

  Node* NextLevelButton() const { return card_.nextLevelButton.Get(); }
  Node* BackToMenuButton() const { return card_.backToMenuButton.Get(); }
  levelpack::ProgressBar* GiftProgressBar() const { return card_.gift.bar.Get(); }
  Label* GiftProgressText() const { return card_.gift.countText.Get(); }
  Label* GiftAmountText() const { return giftAmountText_.Get(); }
  levelpack::GiftBox* Gift() const { return card_.gift.giftBox.Get(); }
  FadeGroup* GiftAnimContainer() const { return card_.award.giftAnimContainer.Get(); }

  void ResetUI();
  void PlayGiftAwardedAnimation(float startDelay);

 protected:
  void Build(Node& root) override;
  void OnShowing(const levelpack::PopupData& inData) override;
  void OnHiding(bool cancelled) override;

 private:
  levelpack::LevelCompleteCard card_;
  Ref<Node> starEarned_;
  Ref<Label> giftAmountText_;
  Routine SlideBar(float from, float to, float startDelay);
  Routine GiftAwarded(float startDelay);

  std::optional<Routine> giftRoutine_, barRoutine_;
};

}  // namespace zen::hexagon_blocks
