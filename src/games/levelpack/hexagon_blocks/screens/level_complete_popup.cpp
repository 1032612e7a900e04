#include "games/levelpack/hexagon_blocks/screens/level_complete_popup.h"

#include "engine/animation/curve.h"
#include "engine/core/waits.h"
#include "games/levelpack/kit/ui_animation.h"
#include "games/levelpack/packs/menu_look.h"
#include "ui/style/style.h"

namespace zen::hexagon_blocks {
namespace {

using levelpack::DataValue;
using levelpack::UIAnimation;

std::string Count(int count, int of) { return std::to_string(count) + " / " + std::to_string(of); }

}  // namespace

void LevelCompletePopup::Build(Node& root) {
  Node& card = style::PopupPanel(root);
  style::Emblem(card, "emoji_events", style::Tone::Highlight, style::Tone::OnHighlight);
  titleText_ = style::Text(card, "Grid filled!", style::Type::Title);
  titleText_->GetNode().SetName("title");
  Node& star = style::Row(card, {.spacing = style::Dp(4), .justify = Justify::Center});
  star.SetName("star earned");
  style::Symbol(star, "star", style::Tone::Accent, style::Dp(24));
  style::Text(star, "+1 star", style::Type::Strong, style::Tone::Accent);
  starEarned_ = star;

  // The way to the next gift of hints, with the box that opens when it is reached.
  Node& gift = style::Row(card, {.spacing = style::kGap, .padding = Insets::All(style::Dp(12))});
  gift.SetName("gift progress");
  style::Fill(gift, style::Tone::Inset, style::kTileRadius);
  giftProgress_ = gift;
  Node& boxPlace = style::Sized(gift.AddChild("gift place"), {.width = style::Dp(88), .height = style::Dp(88)});
  auto& box = boxPlace.AddChild("gift box").Add<levelpack::GiftBox>();
  box.animCurve = Curve{{0, 0}, {.time = 0.7f, .value = 1.08f, .inSlope = 0, .outSlope = 0}, {1, 1}};
  giftBox_ = box;
  Node& texts = style::Widen(style::Column(gift, {.spacing = style::Dp(6), .justify = Justify::Center}));
  Node& line = style::Row(texts, {.spacing = style::kSmallGap});
  style::Widen(style::Left(style::Text(line, "Next gift", style::Type::Caption, style::Tone::SoftInk)).GetNode());
  giftProgressText_ = style::Text(line, "", style::Type::Caption, style::Tone::SoftInk);
  giftProgressText_->GetNode().SetName("gift count");
  giftProgressBar_ = levelpack::AddProgressBar(texts, policy_);
  Node& amount = style::Row(texts, {.spacing = style::Dp(2)});
  style::Symbol(amount, "lightbulb", style::Tone::Accent, style::Dp(20));
  giftAmountText_ = style::Text(amount, "", style::Type::Strong, style::Tone::Accent);
  giftAmountText_->GetNode().SetName("gift amount");

  nextLevelButton_ = style::PillButton(card, "next", "Next level", [this] { HideWithAction("next_level"); }).node;
  backToMenuButton_ =
      style::PillButton(card, "packs", "All packs", [this] { HideWithAction("back_to_bundle_list"); }).node;
  style::PillButton(
      card, "levels", "Levels", [this] { HideWithAction("back_to_level_list"); }, style::Emphasis::Secondary);

  // Over the whole popup: where the gift box opens, on a veil of its own.
  Node& over = style::Overlay(root, "gift animation");
  giftAnimContainer_ = over.Add<FadeGroup>();
  Node& veil = style::Overlay(over, "veil");
  style::Fill(veil, style::Tone::Scrim);
  giftAnimBkgFade_ = veil.Add<FadeGroup>();
  over.SetActive(false);
}

void LevelCompletePopup::ResetUI() {
  for (std::optional<Routine>* routine : {&giftRoutine_, &barRoutine_}) {
    if (*routine) (*routine)->Cancel();
    routine->reset();
  }
  if (giftBox_) giftBox_->ResetUI();
  for (FadeGroup* group : {giftAnimBkgFade_.Get(), giftAnimContainer_.Get()}) {
    if (group) UIAnimation::DestroyAllAnimations(group->GetNode());
  }
  if (giftAnimContainer_) {
    giftAnimContainer_->SetAlpha(1);
    giftAnimContainer_->GetNode().SetActive(false);
  }
}

void LevelCompletePopup::OnShowing(const levelpack::PopupData& inData) {
  const bool isLastLevel = DataValue<bool>(inData, 0), isNew = DataValue<bool>(inData, 1),
             gift = DataValue<bool>(inData, 2);
  const int before = DataValue<int>(inData, 3), number = DataValue<int>(inData, 4);
  const int perGift = DataValue<int>(inData, 5), giftHints = DataValue<int>(inData, 6);
  ResetUI();
  levelpack::ShowIf(nextLevelButton_.Get(), !isLastLevel);
  levelpack::ShowIf(backToMenuButton_.Get(), isLastLevel);
  if (titleText_) titleText_->SetText("Level " + std::to_string(number) + " complete!");
  levelpack::ShowIf(starEarned_.Get(), isNew);
  if (isNew) style::Celebrate(GetNode());
  // A period of 0 gives no gifts, and there is no way toward one to show.
  levelpack::ShowIf(giftProgress_.Get(), perGift >= 1);
  if (perGift < 1 || !giftProgressBar_) return;
  if (giftAmountText_) giftAmountText_->SetText("+" + std::to_string(giftHints));
  const auto share = [perGift](int count) { return static_cast<float>(count) / static_cast<float>(perGift); };
  const int from = before % perGift;
  if (!isNew) {
    if (giftProgressText_) giftProgressText_->SetText(Count(from, perGift));
    giftProgressBar_->SetProgress(share(from));
    return;
  }
  const int to = gift ? perGift : number % perGift;
  if (giftProgressText_) giftProgressText_->SetText(Count(to, perGift));
  const float delay = animDuration + 0.25f;
  giftProgressBar_->SetProgress(share(from));
  barRoutine_ = SlideBar(share(from), share(to), delay);
  if (gift) PlayGiftAwardedAnimation(delay + kBarSeconds + 0.25f);
}

Routine LevelCompletePopup::SlideBar(float from, float to, float startDelay) {
  // The bar's track has its width only once the popup that was hidden is laid out.
  co_await EndOfFrame();
  if (giftProgressBar_) giftProgressBar_->SetProgressAnimated(from, to, kBarSeconds, startDelay);
}

void LevelCompletePopup::PlayGiftAwardedAnimation(float startDelay) { giftRoutine_ = GiftAwarded(startDelay); }

Routine LevelCompletePopup::GiftAwarded(float startDelay) {
  co_await levelpack::PlayGiftAwardedAnimation(*this, {giftBox_, giftAnimContainer_, giftAnimBkgFade_}, startDelay);
  // A closed box stands in its place again: the one of the next gift.
  if (giftBox_) giftBox_->ResetUI();
}

void LevelCompletePopup::OnHiding(bool cancelled) {
  Popup::OnHiding(cancelled);
  ResetUI();
}

}  // namespace zen::hexagon_blocks
