/*
 * Shows a placeholder ad with a countdown and reports how it ended through a task. ShowAdCard puts
 * the card on an overlay and hands out the task; each frame adds to the watched time and redraws
 * the dial until the countdown is over. Whether the time is up also decides the status text,
 * whether the back key works and which ending Close reports.
 */
#include "standins/ad_card.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/canvas/button.h"
#include "engine/canvas/pointer_handlers.h"
#include "engine/canvas/ring.h"
#include "engine/core/runtime.h"
#include "standins/system_overlay.h"
#include "ui/style/style.h"

namespace zen {
namespace {

using style::Dp;
using style::Tone;
using style::Type;

class AdCard : public Component {
 public:
  AdCard(AdCardKind kind, std::function<void()> onClick) : kind_(kind), onClick_(std::move(onClick)) {}

  Task<AdCardEnding> Ending() const { return ending_.GetTask(); }

 protected:
  void Build(Node& overlay) override {
    CaptureInput(overlay, [this] {
      if (IsWatchedOut()) Close();
    });
    Node& page = style::Page(overlay, style::BannerRoom::None);
    const style::Bar bar = style::TopBar(page);
    style::Badge(bar.leading, "Ad");
    style::IconButton(bar.trailing, "close", "close", [this] { Close(); });
    style::Spacer(page, 2);
    BuildCard(page);
    style::Spacer(page, 3);
    // Refresh writes to the dial and the status text, so it can only run after BuildCard has made
    // them.
    Refresh();
  }

  void OnUpdate() override {
    // The frame that crosses the end still refreshes below, which brings up the tick; later frames
    // have nothing left to change.
    if (IsWatchedOut()) return;
    // Unscaled time keeps the countdown going when the game's time is slowed or paused.
    watched_ += Slot<Clock>().UnscaledFrameTime();
    Refresh();
  }

 private:
  void BuildCard(Node& page) {
    Node& card = style::Column(page, {.spacing = style::kGap, .padding = Insets::Sides(style::kWideGap, Dp(36))});
    card.SetName("ad");
    style::Raise(card);
    // A tap on the card runs the callback but does not close the card or stop the countdown.
    card.Add<Button>(onClick_);
    BuildDial(style::Row(card, {.padding = {.bottom = style::kGap}, .justify = Justify::Center}));
    style::Text(card, "Placeholder ad", Type::Heading);
    style::Paragraph(card, IsRewarded() ? "On a phone, a short video plays here." : "On a phone, an ad appears here.");
    status_ = style::Text(style::Column(card, {.padding = {.top = style::kGap}}), "", Type::Strong, Tone::Accent);
  }

  void BuildDial(Node& row) {
    Node& dial = style::Sized(row.AddChild("dial"), {.width = Dp(112), .height = Dp(112)});
    const style::Palette palette = style::PaletteAt(dial);
    style::Overlay(dial, "track").Add<Ring>(palette.line, Dp(8));
    progress_ = style::Overlay(dial, "progress").Add<Ring>(palette.accent, Dp(8));
    dial.Add<RowLayout>(LinearStyle{.justify = Justify::Center});
    countdown_ = style::Text(dial, "", Type::Title);
    countdown_->GetNode().SetName("countdown");
    tick_ = style::Symbol(dial, "check", Tone::Accent, Dp(56)).GetNode();
  }

  void Refresh() {
    // At 1.5 of 3 seconds the ring is half full. The last frame usually overshoots, so the share
    // is capped at 1.
    progress_->SetFillAmount(static_cast<float>(std::min(watched_ / kAdCardCountdown, 1.0)));
    // Rounding up shows 3 from the start and 1 through the last second, so 0 does not appear while
    // time is left.
    countdown_->SetText(std::to_string(static_cast<int>(std::ceil((kAdCardCountdown - watched_).count()))));
    countdown_->GetNode().SetActive(!IsWatchedOut());
    tick_->SetActive(IsWatchedOut());
    status_->SetText(Status());
  }

  std::string Status() const {
    if (!IsRewarded()) return "Close to continue";
    return IsWatchedOut() ? "Close to get your reward" : "Watch to the end for a reward";
  }

  bool IsRewarded() const { return kind_ == AdCardKind::Rewarded; }
  bool IsWatchedOut() const { return watched_ >= kAdCardCountdown; }

  void Close() {
    // The node is destroyed first, so whoever awaits the ending does not meet an open card. The
    // next line still uses members, so it relies on the component outliving this call.
    GetNode().Destroy();
    ending_.Complete(IsWatchedOut() ? AdCardEnding::WatchedOut : AdCardEnding::ClosedEarly);
  }

  AdCardKind kind_;
  std::function<void()> onClick_;
  CompletionSource<AdCardEnding> ending_;
  // Grows from 0 until it reaches kAdCardCountdown, and then stays.
  Seconds watched_{0};
  Ref<Ring> progress_;
  Ref<Label> countdown_, status_;
  Ref<Node> tick_;
};

}  // namespace

Task<AdCardEnding> ShowAdCard(AdCardKind kind, std::function<void()> onClick) {
  // Captures by reference and moves onClick, so it must run just once and before ShowOverlay
  // returns. The Require below depends on that too.
  const auto build = [&](Node& overlay) { overlay.Add<AdCard>(kind, std::move(onClick)); };
  return ShowOverlay("ad card", OverlayLevel::Page, build).Require<AdCard>().Ending();
}

}  // namespace zen
