/*
 * Shows the result of a finished level and plays the star, the progress toward a gift of hints and
 * the gift itself. Build makes the nodes once, and each showing reads ten values by position,
 * resets what an earlier showing may have left behind and starts the animations with growing
 * delays. The hints are given as soon as the popup is shown, and the animations only display that.
 * RefreshHintsText brings the displayed count up to date when the gift closes or the popup hides.
 */
#include "games/levelpack/block_escape/screens/level_complete_popup.h"

#include <fmt/format.h>

#include "engine/animation/tween.h"
#include "games/levelpack/block_escape/game_manager.h"
#include "games/levelpack/kit/currency_manager.h"
#include "games/levelpack/kit/ui_animation.h"
#include "ui/style/style.h"

namespace zen::block_escape {
namespace {

using levelpack::CurrencyManager;
using levelpack::DataValue;
using levelpack::UIAnimation;

void RefreshHintsText() {
  if (CurrencyManager::Exists()) CurrencyManager::Instance()->UpdateCurrencyText(GameManager::Hints, -1);
}

}  // namespace

void LevelCompletePopup::Build(Node& root) {
  // The card comes without a gift lead of its own; Build fills that place with two rows, of which
  // the gift row replaces the coin row while it plays.
  card_ = levelpack::BuildLevelCompleteCard(*this, policy_, root, {.giftLead = levelpack::GiftLead::None});
  Node& middle = *card_.middle;
  // The star and its message share this area, and OnShowing activates just one of them.
  Node& starArea = style::Sized(middle.AddChild("star area"), {.height = style::Dp(96)});
  Node& star = starArea.AddChild("star");
  star.Pin(Anchor::kCenter, Vec2{style::Dp(96)});
  starIcon_ = star.Add<Icon>("star", style::Dp(96), style::PaletteAt(root).highlight);
  starImage_ = star;
  Node& message = starArea.AddChild("star message");
  message.Add<ColumnLayout>(LinearStyle{.spacing = style::Dp(4), .justify = Justify::Center});
  style::Symbol(message, "star_border", style::Tone::SoftInk, style::Dp(48));
  starMessageText_ = style::Paragraph(message, "Finish in {0} moves to earn the star", style::Type::Body);
  starMessageContainer_ = message;
  infoText_ = style::Paragraph(middle, "", style::Type::Strong, style::Tone::Ink);
  infoText_->GetNode().SetName("info");

  // The gift of hints that the way leads to, which opens in its place.
  Node& lead = *card_.gift.lead;
  Node& coin = style::Row(lead, {.spacing = style::Dp(2)});
  style::Symbol(coin, "card_giftcard", style::Tone::Accent, style::Dp(22));
  rewardCoinAmountText_ = style::Text(coin, "", style::Type::Strong, style::Tone::Accent);
  coinRewardObject_ = coin;
  Node& gift = style::Row(lead, {.spacing = style::Dp(2)});
  gift.SetName("gift");
  style::Symbol(gift, "lightbulb", style::Tone::Accent, style::Dp(22));
  hintRewardText_ = style::Text(gift, "", style::Type::Strong, style::Tone::Accent);
  giftAnimationContainer_ = gift;
}

void LevelCompletePopup::Initialize() {
  Popup::Initialize();
  // OnShowing overwrites the label, so the text with its {0} is saved first; once a number has
  // been filled in, the next level would have no placeholder left.
  if (starMessageText_) originalMessageText_ = starMessageText_->Text();
}

void LevelCompletePopup::OnShowing(const levelpack::PopupData& inData) {
  // The values are found by index alone, so whoever shows the popup must pass them in exactly this
  // order and with these types.
  const bool first = DataValue<bool>(inData, 0), hadStar = DataValue<bool>(inData, 1),
             starNow = DataValue<bool>(inData, 2);
  const bool lastLevel = DataValue<bool>(inData, 3);
  const int before = DataValue<int>(inData, 4), after = DataValue<int>(inData, 5), reward = DataValue<int>(inData, 6);
  const int giftHints = DataValue<int>(inData, 7), target = DataValue<int>(inData, 8),
            moves = DataValue<int>(inData, 9);
  // A period below 1 gives no gifts, and there is no way toward one to show.
  const bool gifts = reward >= 1;

  // Comes before the rest of the setup, so that a gift still waiting from an earlier showing can't
  // change the new one. Such a gift may have left the coin row hidden, hence the next step.
  StopGift();
  if (coinRewardObject_) coinRewardObject_->SetActive(true);
  levelpack::ShowLevelCompleteChoices(card_, lastLevel, reward);
  if (card_.gift.panel) card_.gift.panel->GetOrAdd<FadeGroup>().SetAlpha(1);
  if (rewardCoinAmountText_) rewardCoinAmountText_->SetText("x" + std::to_string(giftHints));
  if (card_.gift.countText) card_.gift.countText->SetText(std::to_string(after) + " / " + std::to_string(reward));
  // The bar first stands where the count stood, whichever way the showing goes on.
  const auto share = [reward](int count) { return static_cast<float>(count) / static_cast<float>(reward); };
  // The share divides by reward, so it may only be taken when gifts holds. A count of 3 with a
  // period of 10 puts the bar at 0.3.
  if (gifts && card_.gift.bar) card_.gift.bar->SetProgress(share(before));

  if (first || starNow) style::Celebrate(GetNode());
  const bool noStar = !hadStar && !starNow;
  if (starMessageContainer_) starMessageContainer_->SetActive(noStar);
  if (starImage_) starImage_->SetActive(!noStar);
  float delay = animDuration + 0.25f;
  // The text is a changeable member, so fmt can't check it at compile time; a malformed
  // placeholder throws here.
  const std::string completed = fmt::format(fmt::runtime(youCompletedText), moves);

  if (starNow) {
    PlayStarEarnedAnimation(delay);
    if (infoText_) infoText_->SetText(youEarnedText);
    // Only a first completion moves the bar or gives hints; a replay ends here even when it earns
    // the star.
    if (!first) return;
    // The star takes 0.75 seconds, so one extra second starts the bar a quarter second after it
    // has landed.
    delay += 1;
  } else {
    if (hadStar) {
      // The star animation begins at double scale and fully clear, so a star already held is put
      // back to its resting look.
      if (starImage_) starImage_->SetScale(1);
      if (starIcon_) starIcon_->SetColor(starIcon_->GetColor().WithAlpha(1));
    } else if (starMessageText_) {
      starMessageText_->SetText(fmt::format(fmt::runtime(originalMessageText_), target));
    }
    if (infoText_) infoText_->SetText(completed);
    if (!first) return;
  }
  if (!gifts || !card_.gift.bar) return;
  card_.gift.bar->SetProgressAnimated(share(before), share(after), RewardProgressAnimDuration, delay);
  if (after >= reward) {
    // Given now rather than when the animation ends, so closing the popup early doesn't cost the
    // player the hints.
    if (CurrencyManager::Exists()) CurrencyManager::Instance()->Give(GameManager::Hints, giftHints);
    // The bar fills in 0.5 seconds, which leaves a quarter second before the gift opens.
    PlayHintsAwardedAnimation(delay + 0.75f, giftHints);
  }
}

void LevelCompletePopup::PlayStarEarnedAnimation(float startDelay) {
  if (!starImage_ || !starIcon_) return;
  Node& star = *starImage_;
  star.SetScale(2);
  for (UIAnimation* scale : {&UIAnimation::ScaleX(star, 2, 1, StarEarnedAnimDuration),
                             &UIAnimation::ScaleY(star, 2, 1, StarEarnedAnimDuration)}) {
    scale->style = UIAnimation::Style::EaseOut;
    scale->startDelay = startDelay;
    scale->startOnFirstFrame = true;
    scale->Play();
  }
  const Color color = starIcon_->GetColor();
  // The fade waits for startDelay, so without this an opaque star would stand at double size until
  // then.
  starIcon_->SetColor(color.WithAlpha(0));
  UIAnimation& fade = UIAnimation::Color(*starIcon_, color.WithAlpha(0), color.WithAlpha(1), StarEarnedAnimDuration);
  fade.style = UIAnimation::Style::EaseIn;
  fade.startDelay = startDelay;
  fade.Play();
}

void LevelCompletePopup::PlayHintsAwardedAnimation(float startDelay, int amountOfHints) {
  Node* gift = giftAnimationContainer_.Get();
  if (!gift) return;
  const Ref<LevelCompletePopup> self(*this);
  // The wait belongs to the popup and the scaling to the gift node, which is why StopGift kills
  // tweens on both. The callbacks hold a Ref and test it, as the popup may be gone when they run.
  Tween::Wait(*this, Seconds(startDelay)).OnComplete([self, amountOfHints] {
    if (!self) return;
    if (self->hintRewardText_) self->hintRewardText_->SetText("+" + std::to_string(amountOfHints));
    if (self->coinRewardObject_) self->coinRewardObject_->SetActive(false);
    Node& gift = *self->giftAnimationContainer_;
    gift.SetActive(true);
    gift.SetScale(0.4f);
    Tween::Scale(gift, 1, Seconds(kGiftOpenSeconds)).Ease(Ease::OutBack).OnComplete([self] {
      // Needs no popup, so it runs before self is tested.
      RefreshHintsText();
      if (self && self->giftAnimationContainer_) self->giftAnimationContainer_->SetActive(false);
      if (self && self->coinRewardObject_) self->coinRewardObject_->SetActive(true);
    });
  });
}

void LevelCompletePopup::StopGift() {
  Tween::KillAll(*this);
  if (Node* gift = giftAnimationContainer_.Get()) {
    Tween::KillAll(*gift);
    gift->SetActive(false);
  }
}

void LevelCompletePopup::OnHiding(bool cancelled) {
  Popup::OnHiding(cancelled);
  StopGift();
  // A gift that was cut off may not have reached its own refresh, so the count is brought up to
  // date here.
  RefreshHintsText();
}

}  // namespace zen::block_escape
