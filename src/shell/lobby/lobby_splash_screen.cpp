/*
 * Plays the logo's entrance once the screen has loaded, then closes itself.
 */
#include "shell/lobby/lobby_splash_screen.h"

#include "engine/animation/tween.h"
#include "shell/lobby/lobby_screen.h"
#include "ui/navigation/navigation_screen.h"
#include "ui/style/style.h"

namespace zen {

void LobbySplashScreen::Build(Node& root) {
  Node& page = style::Page(root);
  style::Spacer(page);
  logo_ = style::Illustration(page, "art/logo.svg", style::Dp(112)).GetNode();
  style::Gap(page, 0);
  style::Text(page, "Zentile", style::Type::Title);
  style::Text(page, "Calm puzzles for every day", style::Type::Body, style::Tone::SoftInk);
  style::Spacer(page, 1.2f);
}

// The logo grows from 0.8 to full size in 400 ms and rests for 300 ms, about 0.7 s in all.
Task<> LobbySplashScreen::Present() {
  logo_->SetScale(0.8f);
  co_await Tween::Scale(*logo_, 1, 400ms).Ease(Ease::OutBack);
  co_await Delay(300ms);
  Close();
}

// The lobby follows from the closing itself, not from the end of the animation.
void LobbySplashScreen::OnClose() { Navigation->Push<LobbyScreen>(); }

}  // namespace zen
