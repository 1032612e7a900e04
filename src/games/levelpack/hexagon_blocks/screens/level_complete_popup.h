#pragma once

#include <optional>

#include "engine/canvas/label.h"
#include "engine/canvas/layers.h"
#include "engine/scene/routine.h"
#include "games/levelpack/kit/popup.h"
#include "games/levelpack/kit/progress_bar.h"
#include "games/levelpack/packs/gift_box.h"

namespace zen::hexagon_blocks {

/// Celebrates a filled grid and shows the way to the next gift of hints: the bar slides as a new level counts, and
/// when it reaches the period the gift box opens over the popup. The hints themselves were given by the game manager.
/// Shown with [isLastLevel, isNew, gift, before, number, perGift, giftHints].
class LevelCompletePopup : public levelpack::Popup {
 public:
  static constexpr float kBarSeconds = 0.5f;

  explicit LevelCompletePopup(const levelpack::KitPolicy& policy) : Popup(policy) { canAndroidBackClosePopup = false; }

  Node* NextLevelButton() const { return nextLevelButton_.Get(); }
  Node* BackToMenuButton() const { return backToMenuButton_.Get(); }
  levelpack::ProgressBar* GiftProgressBar() const { return giftProgressBar_.Get(); }
  Label* GiftProgressText() const { return giftProgressText_.Get(); }
  Label* GiftAmountText() const { return giftAmountText_.Get(); }
  levelpack::GiftBox* Gift() const { return giftBox_.Get(); }
  FadeGroup* GiftAnimContainer() const { return giftAnimContainer_.Get(); }

  void ResetUI();
  void PlayGiftAwardedAnimation(float startDelay);

 protected:
  void Build(Node& root) override;
  void OnShowing(const levelpack::PopupData& inData) override;
  void OnHiding(bool cancelled) override;

 private:
  Ref<Node> nextLevelButton_, backToMenuButton_, giftProgress_, starEarned_;
  Ref<Label> titleText_, giftProgressText_, giftAmountText_;
  Ref<levelpack::ProgressBar> giftProgressBar_;
  Ref<levelpack::GiftBox> giftBox_;
  Ref<FadeGroup> giftAnimContainer_, giftAnimBkgFade_;
  Routine SlideBar(float from, float to, float startDelay);
  Routine GiftAwarded(float startDelay);

  std::optional<Routine> giftRoutine_, barRoutine_;
};

}  // namespace zen::hexagon_blocks
