/*
 * Fills the shared level-complete card with a star line and the progress toward the next gift,
 * then animates that progress. OnShowing sets the resting state at once and starts up to two
 * routines: one slides the bar, the other opens the gift after the slide has ended. Both are held
 * in members so that ResetUI can end them, which happens on showing and on hiding alike.
 */
#include "games/levelpack/hexagon_blocks/screens/level_complete_popup.h"

#include "engine/core/waits.h"
#include "games/levelpack/packs/menu_look.h"
#include "ui/style/style.h"

namespace zen::hexagon_blocks {
namespace {

using levelpack::DataValue;

std::string Count(int count, int of) { return std::to_string(count) + " / " + std::to_string(of); }

}  // namespace

void LevelCompletePopup::Build(Node& root) {
  card_ = levelpack::BuildLevelCompleteCard(*this, policy_, root,
                                            {.title = "Grid filled!", .trophy = true, .replay = false});
  Node& star = style::Row(*card_.middle, {.spacing = style::Dp(4), .justify = Justify::Center});
  star.SetName("star earned");
  style::Symbol(star, "star", style::Tone::Accent, style::Dp(24));
  style::Text(star, "+1 star", style::Type::Strong, style::Tone::Accent);
  starEarned_ = star;
  Node& amount = style::Row(*card_.gift.texts, {.spacing = style::Dp(2)});
  style::Symbol(amount, "lightbulb", style::Tone::Accent, style::Dp(20));
  giftAmountText_ = style::Text(amount, "", style::Type::Strong, style::Tone::Accent);
  giftAmountText_->GetNode().SetName("gift amount");
}

// Ends the slide and the gift animation of an earlier showing, so that neither writes to a card
// that is being filled anew.
void LevelCompletePopup::ResetUI() {
  if (barRoutine_) barRoutine_->Cancel();
  barRoutine_.reset();
  levelpack::ResetGiftAward(card_.award, giftRoutine_);
}

void LevelCompletePopup::OnShowing(const levelpack::PopupData& inData) {
  const bool isLastLevel = DataValue<bool>(inData, 0), isNew = DataValue<bool>(inData, 1),
             gift = DataValue<bool>(inData, 2);
  const int before = DataValue<int>(inData, 3), number = DataValue<int>(inData, 4);
  const int perGift = DataValue<int>(inData, 5), giftHints = DataValue<int>(inData, 6);
  ResetUI();
  levelpack::ShowLevelCompleteChoices(card_, isLastLevel, perGift);
  if (card_.title) card_.title->SetText("Level " + std::to_string(number) + " complete!");
  levelpack::ShowIf(starEarned_.Get(), isNew);
  if (isNew) style::Celebrate(GetNode());
  // A period of 0 gives no gifts, and there is no way toward one to show.
  levelpack::ProgressBar* const bar = card_.gift.bar.Get();
  Label* const count = card_.gift.countText.Get();
  if (perGift < 1 || !bar) return;
  if (giftAmountText_) giftAmountText_->SetText("+" + std::to_string(giftHints));
  const auto share = [perGift](int count) { return static_cast<float>(count) / static_cast<float>(perGift); };
  // Only the part within the current period counts: 12 levels before with a gift every 5 gives 2,
  // a bar at 0.4.
  const int from = before % perGift;
  // A level that was complete before adds nothing, so the bar stands still at its present share.
  if (!isNew) {
    if (count) count->SetText(Count(from, perGift));
    bar->SetProgress(share(from));
    return;
  }
  // At the end of a period the remainder is 0: level 15 with a period of 5 would slide the bar
  // back to empty. With a gift the target is therefore the full period, "5 / 5".
  const int to = gift ? perGift : number % perGift;
  if (count) count->SetText(Count(to, perGift));
  const float delay = animDuration + 0.25f;
  // The old share is set now, as the slide begins only after the delay and the bar would show a
  // stale value until then.
  bar->SetProgress(share(from));
  barRoutine_ = SlideBar(share(from), share(to), delay);
  // The box waits for the delay and the slide's half second, plus a quarter second in which the
  // full bar can be seen.
  if (gift) PlayGiftAwardedAnimation(delay + kBarSeconds + 0.25f);
}

Routine LevelCompletePopup::SlideBar(float from, float to, float startDelay) {
  // The bar's track has its width only once the popup that was hidden is laid out.
  co_await EndOfFrame();
  // The bar is looked up again after the wait, since it may have gone in the meantime.
  if (card_.gift.bar) card_.gift.bar->SetProgressAnimated(from, to, kBarSeconds, startDelay);
}

// Keeping the routine in the member lets ResetUI stop it when the popup hides halfway.
void LevelCompletePopup::PlayGiftAwardedAnimation(float startDelay) { giftRoutine_ = GiftAwarded(startDelay); }

Routine LevelCompletePopup::GiftAwarded(float startDelay) {
  co_await levelpack::PlayGiftAwardedAnimation(*this, card_.award, startDelay);
  // A closed box stands in its place again: the one of the next gift.
  if (card_.gift.giftBox) card_.gift.giftBox->ResetUI();
}

void LevelCompletePopup::OnHiding(bool cancelled) {
  Popup::OnHiding(cancelled);
  ResetUI();
}

}  // namespace zen::hexagon_blocks
