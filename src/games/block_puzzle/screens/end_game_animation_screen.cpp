/*
 * Dims the finished board, pops up a banner and closes itself after CloseTimeout. Loading starts
 * the wait without holding anything up for it, and closing by the timer or otherwise ends in
 * OnClose, which tells the owner through the callback. Subclasses change just the title and icon.
 */
#include "games/block_puzzle/screens/end_game_animation_screen.h"

#include "engine/animation/tween.h"
#include "engine/canvas/layers.h"
#include "engine/core/waits.h"
#include "games/block_puzzle/meta/kerrowa_analytics.h"
#include "games/block_puzzle/rules/kerrowa_analytic_events.h"
#include "ui/style/style.h"

namespace zen::BlockPuzzle {
namespace {

using style::Dp;

}  // namespace

void EndGameAnimationScreen::Build(Node& root) {
  Transparent = true;
  Node& veil = root.AddChild("veil");
  veil.Add<Blocker>();
  style::Fill(veil, style::Tone::Scrim);
  veil.Add<FadeGroup>(0);
  Tween::Fade(veil, 0.6f, 300ms);

  Node& banner = root.AddChild("banner");
  banner.Pin(Anchor::kCenter, {Dp(296), Dp(168)});
  Node& card = style::Column(banner, {.spacing = style::kGap, .padding = Insets::All(style::kWideGap)});
  style::Raise(card);
  style::Emblem(card, Icon());
  style::Text(card, style::Term(Title()), style::Type::Title);
  // Fade and growth share one delay, so they start together; the growth ends after 150 + 320 = 470
  // ms, well within the default timeout of 1500 ms.
  banner.SetScale(0.6f);
  banner.Add<FadeGroup>(0);
  Tween::Fade(banner, 1, 240ms).Delay(150ms);
  Tween::Scale(banner, 1, 320ms).Ease(Ease::OutBack).Delay(150ms);
}

void EndGameAnimationScreen::OnScreenLoading() {
  KerrowaAnalytics::LogEvent(KerrowaAnalyticEvents::GameEndAnimation);
  KerrowaAnalytics::LogEvent(KerrowaAnalyticEvents::GameEndAnimationStart);
  CloseLater();
}

Task<> EndGameAnimationScreen::CloseLater() {
  co_await Delay(CloseTimeout);
  // Left by another way meanwhile: the end is no longer this screen's to announce.
  if (IsActive()) Close();
}

void EndGameAnimationScreen::OnClose() {
  BackwardScreen::OnClose();
  KerrowaAnalytics::LogEvent(KerrowaAnalyticEvents::GameEndAnimationFinish);
  // Runs last, after the base class has handled the closing, because the callback is free to open
  // the next screen.
  if (onFinish_) onFinish_();
}

void EndGameAnimationScreen::OnDestroy() {
  if (IsActive()) GetNavigation()->DisableInput();
}

}  // namespace zen::BlockPuzzle
