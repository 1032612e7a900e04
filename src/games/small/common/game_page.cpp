/*
 * Lays out the screen on which a game is played and ties the ad banner to that screen's life.
 * `BuildPage` wires the buttons to handlers that the subclass supplies and returns the nodes for
 * it to fill. Loading and resuming show the banner, and suspending hides it.
 */
#include "games/small/common/game_page.h"

#include <utility>

#include "ads/manager/ad_manager.h"
#include "platform/core/sdk.h"
#include "shell/shell.h"
#include "ui/navigation/navigation_screen.h"
#include "ui/navigation/simple_popup.h"
#include "ui/style/style.h"

namespace zen::Small {
namespace {

constexpr float kNewGameWidth = style::Dp(184);

}  // namespace

GamePage::Parts GamePage::BuildPage(Node& root, const style::Words& title) {
  // The page leaves room for the banner, so that it doesn't cover the board or the buttons.
  Node& page = style::Page(root, style::BannerRoom::Kept);
  const auto bar = style::TopBar(page, title);
  style::IconButton(bar.leading, "home", "home", [this] { OnClickHomeButton(); });
  style::IconButton(bar.trailing, "settings", "settings", [this] { OnClickSettingsButton(); });

  Node& chips = style::EvenRow(page);
  Node& room = style::Sized(page.AddChild("room"), {.flexibleWidth = 1, .flexibleHeight = 1});
  Node& actions = style::Row(page, {.spacing = style::kGap, .justify = Justify::Center});
  const auto newGame = style::PillButton(actions, "new game", "New game", [this] { OnClickNewGame(); });
  style::Sized(newGame.node, {.width = kNewGameWidth, .height = style::kButtonHeight, .minWidth = 0});
  return {chips, room, actions};
}

// An override has to call this one, or loading the screen will not show the banner.
void GamePage::OnScreenLoading() { SDK::Ads().ShowBanner(); }

void GamePage::OnResume() {
  UIScreen::OnResume();
  SDK::Ads().ShowBanner();
}

void GamePage::OnSuspend() {
  UIScreen::OnSuspend();
  SDK::Ads().HideBanner();
}

void GamePage::OnAndroidBackPressed() { Shell::Instance()->GoToLobby(); }

// The end is logged before the shell is told to leave, while this game is still the current one.
void GamePage::OnClickHomeButton() {
  LogDiscontinued();
  Shell::Instance()->GoToLobby();
}

// Only the yes button is given an action, so `discard` does not run on a no.
void AskToDiscardGame(INavigation& navigation, std::function<void()> discard) {
  navigation.ShowPopup<SimplePopup>({.Title = "Discard Current Game",
                                     .Message = "Are you sure you want to proceed?",
                                     .YesButtonText = "YES",
                                     .NoButtonText = "NO",
                                     .YesButtonAction = std::move(discard)});
}

bool OpenedFromSelector() { return Shell::Instance()->CurrentSubgameTrigger == SubgameTrigger::kGameSelectPopup; }

}  // namespace zen::Small
