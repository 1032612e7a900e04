/*
 * Builds the bar's buttons and title once, then changes them as screens switch and levels start.
 * OnStart connects the bar to the screen manager and lets the owner's hook subscribe it to game
 * events; the handlers then pick the button and the header text. What differs between games comes
 * in as function members, and each is tested before it is called, so an unset hook just skips its
 * part.
 */
#include "games/levelpack/packs/top_bar.h"

#include "games/levelpack/kit/screen_manager.h"
#include "games/levelpack/kit/ui_animation.h"
#include "games/levelpack/packs/menu_look.h"
#include "ui/style/safe_area.h"
#include "ui/style/style.h"

namespace zen::levelpack {

void TopBar::Build(Node& root) {
  root.Add<style::SafeArea>();
  // The bar spans the window, and its controls keep to the pages' column, as a page's own top bar does.
  Node& band = root.AddChild("bar");
  band.Pin(Anchor::kTop, {0, TopBarRoom()}).SetAnchors(Anchor::kTopLeft, Anchor::kTopRight);
  band.Add<RowLayout>(LinearStyle{.justify = Justify::Center, .across = Across::Stretch});
  Node& column = style::Column(band, {.padding = Insets::All(style::kMargin)});
  style::Sized(column, {.width = style::kPageWidth, .minWidth = 0});
  const style::Bar bar = style::TopBar(column);
  backButton_ = style::IconButton(bar.leading, "back", "arrow_back", [] {
                  if (ScreenManager* screens = ScreenManager::Instance()) screens->Back();
                }).node;
  homeButton_ = style::IconButton(bar.leading, "home", "home", [] {
                  if (ScreenManager* screens = ScreenManager::Instance()) screens->BackToLobby();
                }).node;
  headerText_ = bar.title;
  bar.title.GetNode().SetName("header");
  trailing_ = bar.trailing;
  settingsButton_ = style::IconButton(bar.trailing, "settings", "settings", [this] {
                      if (openSettings) openSettings();
                    }).node;
  BackButtonRefresh(true);
}

void TopBar::OnStart() {
  if (ScreenManager* screens = ScreenManager::Instance()) {
    screens->OnSwitchingScreens.Connect(
        *this, [this](const std::string& from, const std::string& to) { OnSwitchingScreens(from, to); });
  }
  if (listenToGameEvents) listenToGameEvents(*this);
  // Build makes the button in any case and its click looks up openSettings at that moment, but
  // this test runs once: a hook assigned after the start leaves the button hidden.
  if (!openSettings && settingsButton_) settingsButton_->SetActive(false);
}

void TopBar::OnSwitchingScreens(const std::string& fromScreenId, const std::string& toScreenId) {
  const ScreenManager* screens = ScreenManager::Instance();
  // Without a screen manager no screen counts as home, so back is shown.
  BackButtonRefresh(screens && toScreenId == screens->HomeScreenId());
  if (!headerText_) return;
  if (std::optional<std::string> header = headerFor ? headerFor(*this, toScreenId) : std::nullopt) {
    UIAnimation::SwapText(*headerText_, std::move(*header), kSwapSeconds);
  } else if (fromScreenId == ScreenIds::kGame) {
    UIAnimation::SwapText(*headerText_, "", kSwapSeconds);
  }
}

void TopBar::OnBundleSelected(const std::string&, const EventData& data) {
  // The header is not touched here: headerFor receives the bar and can read this name, so the
  // selection has to come before the switch whose header uses it.
  if (bundleNameOf) selectedBundleName = bundleNameOf(data);
}

void TopBar::OnLevelStarted(const std::string&, const EventData&) {
  const std::optional<int> index = activeLevelIndex ? activeLevelIndex() : std::nullopt;
  if (!index || !headerText_) return;
  std::string text = "LEVEL " + std::to_string(*index + 1);
  const ScreenManager* screens = ScreenManager::Instance();
  // On the game screen the number changes at once; elsewhere it is swapped in with the animation.
  // Index 0 reads "LEVEL 1".
  if (screens && screens->CurrentScreenId() == ScreenIds::kGame) {
    headerText_->SetText(std::move(text));
  } else {
    UIAnimation::SwapText(*headerText_, std::move(text), kSwapSeconds);
  }
}

void TopBar::BackButtonRefresh(bool isHome) {
  if (!backButton_ || !homeButton_) return;
  backButton_->SetActive(!isHome);
  homeButton_->SetActive(isHome);
}

}  // namespace zen::levelpack
