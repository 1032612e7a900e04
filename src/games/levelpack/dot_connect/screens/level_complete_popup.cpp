/*
 * Fills the shared level-complete card with a star, the move count and the way to the next gift,
 * and animates them. OnShowing first resets what an earlier showing left, then reads its data by
 * position and starts the star and gift animations, which wait for animDuration. OnHiding resets
 * once more, so no animation outlasts the popup's showing.
 */
#include "games/levelpack/dot_connect/screens/level_complete_popup.h"

#include <algorithm>

#include <fmt/format.h>

#include "games/levelpack/dot_connect/game_manager.h"
#include "games/levelpack/kit/ui_animation.h"
#include "games/levelpack/packs/menu_look.h"
#include "ui/style/style.h"

namespace zen::dot_connect {
namespace {

using levelpack::DataValue;
using levelpack::UIAnimation;

std::string Count(int count, int of) { return fmt::format("{} / {}", count, of); }

std::string HexRgb(Color color) {
  const auto channel = [](float value) { return static_cast<int>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); };
  return fmt::format("{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}

}  // namespace

void LevelCompletePopup::Build(Node& root) {
  card_ = levelpack::BuildLevelCompleteCard(*this, policy_, root, {});
  Node& middle = *card_.middle;
  Node& starArea = style::Sized(middle.AddChild("star area"), {.height = style::Dp(88)});
  Node& star = starArea.AddChild("star");
  star.Pin(Anchor::kCenter, Vec2{style::Dp(88)});
  style::Symbol(star, "star", style::Tone::Highlight, style::Dp(88));
  starEarnedImage_ = star.Add<FadeGroup>();
  starInfoText_ = style::Paragraph(middle, "", style::Type::Strong, style::Tone::Ink);
  starInfoText_->GetNode().SetName("star info");
  numMovesText_ = style::Paragraph(middle, "");
  numMovesText_->GetNode().SetName("moves");
}

bool LevelCompletePopup::IsGivingGift() const {
  const FadeGroup* over = card_.award.giftAnimContainer.Get();
  return over && over->GetNode().IsActive();
}

// The animations go before the values are set, since one still running could overwrite them. Alpha
// and scale 1 are also the look of a star that was earned before and is not animated.
void LevelCompletePopup::ResetUI() {
  levelpack::ResetGiftAward(card_.award, giveGiftAnimRoutine_);
  if (starEarnedImage_) {
    UIAnimation::DestroyAllAnimations(starEarnedImage_->GetNode());
    starEarnedImage_->SetAlpha(1);
    starEarnedImage_->GetNode().SetScale(1);
  }
}

void LevelCompletePopup::OnShowing(const levelpack::PopupData& inData) {
  // The positions follow the list in the class comment; entry 2, the number of lines, is not used
  // here.
  const bool isLastLevel = DataValue<bool>(inData, 0);
  const int moves = DataValue<int>(inData, 1);
  const bool alreadyEarned = DataValue<bool>(inData, 3), isNew = DataValue<bool>(inData, 4);
  const bool giftAwarded = DataValue<bool>(inData, 5);
  const int previousCount = DataValue<int>(inData, 6), levelNumber = DataValue<int>(inData, 7);
  const int giftEvery = DataValue<int>(inData, 8), levelCount = DataValue<int>(inData, 9);

  // Has to come before PlayStarEarned, whose animations it would destroy.
  ResetUI();
  if (numMovesText_) {
    numMovesText_->SetText(
        fmt::format("You completed the level in <color=#{}>{}</color> moves!", HexRgb(numMovesColor), moves));
  }
  if (starInfoText_) {
    starInfoText_->SetText(alreadyEarned ? "You already gained a star for this level" : "You earned +1 star!");
  }
  if (!alreadyEarned) {
    PlayStarEarned();
    style::Celebrate(GetNode());
  }
  levelpack::ShowLevelCompleteChoices(card_, isLastLevel, giftEvery);
  ShowGiftProgress(isNew, giftAwarded, previousCount, levelNumber, giftEvery, levelCount);
  if (GameManager::Exists()) GameManager::Instance()->ShowBanner(false);
}

// The star shrinks from 1.5 times its size while it fades in, both over kStarSeconds. A custom
// curve shapes only the scale, not the fade.
void LevelCompletePopup::PlayStarEarned() {
  if (!starEarnedImage_) return;
  Node& star = starEarnedImage_->GetNode();
  for (UIAnimation* scale :
       {&UIAnimation::ScaleX(star, 1.5f, 1, kStarSeconds), &UIAnimation::ScaleY(star, 1.5f, 1, kStarSeconds)}) {
    scale->style = starEarnedAnimCurve ? UIAnimation::Style::Custom : UIAnimation::Style::EaseOut;
    scale->animationCurve = starEarnedAnimCurve;
    scale->startDelay = animDuration;
    scale->startOnFirstFrame = true;
    scale->Play();
  }
  UIAnimation& fade = UIAnimation::Alpha(*starEarnedImage_, 0, 1, kStarSeconds);
  fade.style = UIAnimation::Style::EaseIn;
  fade.startDelay = animDuration;
  fade.startOnFirstFrame = true;
  fade.Play();
}

void LevelCompletePopup::ShowGiftProgress(bool isNew, bool giftAwarded, int previousCount, int levelNumber,
                                          int giftEvery, int levelCount) {
  // A period below 1 gives no gifts, and there is no way toward one to show.
  levelpack::ProgressBar* const bar = card_.gift.bar.Get();
  Label* const text = card_.gift.countText.Get();
  levelpack::GiftBox* const box = card_.gift.giftBox.Get();
  // giftEvery divides below, so it must be at least 1. Leaving here skips the gift animation as
  // well.
  if (giftEvery < 1 || !bar || !text) return;
  const auto share = [giftEvery](int count) { return static_cast<float>(count) / static_cast<float>(giftEvery); };
  const int reached = std::max(levelNumber, previousCount);
  // An awarded gift needs a full bar where the remainder would be 0: with giftEvery 5 and reached
  // 10 the target is 5. Without an award, reached 7 gives 2.
  const int giftTarget = giftAwarded ? giftEvery : reached % giftEvery;
  // A new level counts up in view: with giftEvery 5, previousCount 6 and levelNumber 7, the text
  // goes from "1 / 5" to "2 / 5" and the bar from 0.2 to 0.4.
  if (isNew) {
    levelpack::ShowIf(box ? &box->GetNode() : nullptr, true);
    text->SetText(Count(giftTarget - 1, giftEvery));
    const float delay = animDuration + 1.0f;
    const int from = previousCount % giftEvery;
    bar->SetProgress(share(from));
    bar->SetProgressAnimated(share(from), share(giftTarget), kBarSeconds, delay,
                             [count = card_.gift.countText, giftTarget, giftEvery] {
                               if (count) count->SetText(Count(giftTarget, giftEvery));
                             });
    // The bar takes kBarSeconds, 0.5, so the gift follows a quarter of a second after it is full.
    // The routine is kept for ResetUI, which passes it to ResetGiftAward.
    if (giftAwarded) {
      giveGiftAnimRoutine_ = levelpack::PlayGiftAwardedAnimation(*this, card_.award, delay + 0.75f);
    }
    return;
  }
  // At the last level the bar is full and the box hidden: with 12 levels and giftEvery 5, reached
  // 12 reads "5 / 5" instead of "2 / 5".
  const int value = reached == levelCount ? giftEvery : giftTarget;
  text->SetText(Count(value, giftEvery));
  bar->SetProgress(share(value));
  levelpack::ShowIf(box ? &box->GetNode() : nullptr, reached != levelCount);
}

void LevelCompletePopup::OnHiding(bool cancelled) {
  Popup::OnHiding(cancelled);
  ResetUI();
}

}  // namespace zen::dot_connect
