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
  Node& card = style::PopupPanel(root);
  style::Text(card, "Level complete!", style::Type::Title).GetNode().SetName("title");

  Node& starArea = style::Sized(card.AddChild("star area"), {.height = style::Dp(88)});
  Node& star = starArea.AddChild("star");
  star.Pin(Anchor::kCenter, Vec2{style::Dp(88)});
  style::Symbol(star, "star", style::Tone::Highlight, style::Dp(88));
  starEarnedImage_ = star.Add<FadeGroup>();
  starInfoText_ = style::Paragraph(card, "", style::Type::Strong, style::Tone::Ink);
  starInfoText_->GetNode().SetName("star info");
  numMovesText_ = style::Paragraph(card, "");
  numMovesText_->GetNode().SetName("moves");

  const levelpack::GiftProgressView gift = levelpack::BuildGiftProgress(card, policy_);
  giftProgress_ = gift.panel;
  giftBox_ = gift.giftBox;
  giftProgressText_ = gift.countText;
  giftProgressBar_ = gift.bar;

  nextLevelButton_ = style::PillButton(card, "next", "Next level", [this] { HideWithAction("next_level"); }).node;
  backToMenuButton_ =
      style::PillButton(card, "packs", "All packs", [this] { HideWithAction("back_to_bundle_list"); }).node;
  Node& more = style::EvenRow(card);
  style::PillButton(
      more, "levels", "Levels", [this] { HideWithAction("back_to_level_list"); }, style::Emphasis::Secondary);
  style::PillButton(more, "replay", "Replay", [this] { HideWithAction("replay"); }, style::Emphasis::Secondary);

  const levelpack::GiftAward overlay = levelpack::BuildGiftOverlay(root);
  giftAnimContainer_ = overlay.giftAnimContainer;
  giftAnimBkgFade_ = overlay.giftAnimBkgFade;
}

bool LevelCompletePopup::IsGivingGift() const { return giftAnimContainer_ && giftAnimContainer_->GetNode().IsActive(); }

void LevelCompletePopup::ResetUI() {
  levelpack::ResetGiftAward({giftBox_, giftAnimContainer_, giftAnimBkgFade_}, giveGiftAnimRoutine_);
  if (starEarnedImage_) {
    UIAnimation::DestroyAllAnimations(starEarnedImage_->GetNode());
    starEarnedImage_->SetAlpha(1);
    starEarnedImage_->GetNode().SetScale(1);
  }
}

void LevelCompletePopup::OnShowing(const levelpack::PopupData& inData) {
  const bool isLastLevel = DataValue<bool>(inData, 0);
  const int moves = DataValue<int>(inData, 1);
  const bool alreadyEarned = DataValue<bool>(inData, 3), isNew = DataValue<bool>(inData, 4);
  const bool giftAwarded = DataValue<bool>(inData, 5);
  const int previousCount = DataValue<int>(inData, 6), levelNumber = DataValue<int>(inData, 7);
  const int giftEvery = DataValue<int>(inData, 8), levelCount = DataValue<int>(inData, 9);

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
  levelpack::ShowIf(nextLevelButton_.Get(), !isLastLevel);
  levelpack::ShowIf(backToMenuButton_.Get(), isLastLevel);
  ShowGiftProgress(isNew, giftAwarded, previousCount, levelNumber, giftEvery, levelCount);
  if (GameManager::Exists()) GameManager::Instance()->ShowBanner(false);
}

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
  levelpack::ShowIf(giftProgress_.Get(), giftEvery >= 1);
  if (giftEvery < 1 || !giftProgressBar_ || !giftProgressText_) return;
  const auto share = [giftEvery](int count) { return static_cast<float>(count) / static_cast<float>(giftEvery); };
  const int reached = std::max(levelNumber, previousCount);
  const int giftTarget = giftAwarded ? giftEvery : reached % giftEvery;
  if (isNew) {
    levelpack::ShowIf(giftBox_ ? &giftBox_->GetNode() : nullptr, true);
    giftProgressText_->SetText(Count(giftTarget - 1, giftEvery));
    const float delay = animDuration + 1.0f;
    const int from = previousCount % giftEvery;
    giftProgressBar_->SetProgress(share(from));
    giftProgressBar_->SetProgressAnimated(share(from), share(giftTarget), kBarSeconds, delay,
                                          [text = giftProgressText_, giftTarget, giftEvery] {
                                            if (text) text->SetText(Count(giftTarget, giftEvery));
                                          });
    if (giftAwarded) {
      giveGiftAnimRoutine_ =
          levelpack::PlayGiftAwardedAnimation(*this, {giftBox_, giftAnimContainer_, giftAnimBkgFade_}, delay + 0.75f);
    }
    return;
  }
  const int value = reached == levelCount ? giftEvery : giftTarget;
  giftProgressText_->SetText(Count(value, giftEvery));
  giftProgressBar_->SetProgress(share(value));
  levelpack::ShowIf(giftBox_ ? &giftBox_->GetNode() : nullptr, reached != levelCount);
}

void LevelCompletePopup::OnHiding(bool cancelled) {
  Popup::OnHiding(cancelled);
  ResetUI();
}

}  // namespace zen::dot_connect
