/*
 * Centres the logo in the free height between two spacers, above a "Play" button that opens the
 * bundles.
 */
#include "games/levelpack/packs/main_screen.h"

#include "games/levelpack/kit/screen_manager.h"
#include "games/levelpack/packs/menu_look.h"
#include "ui/style/style.h"

namespace zen::levelpack {

void MainScreen::Build(Node& root) {
  Node& page = MenuSheet(root);
  style::Spacer(page);
  Node& logo = style::Column(page, {.spacing = style::kGap, .across = Across::Center});
  logo.SetName("logo");
  // The slot is kept even when title and picture are both empty, so that a game can fill it
  // itself.
  logoSlot_ = logo;
  if (!title_.empty()) style::Text(logo, title_, style::Type::Title).GetNode().SetName("title");
  if (!picture_.empty()) style::Illustration(logo, picture_, style::Dp(220));
  style::Spacer(page);
  style::PillButton(page, "play", "Play", [] {
    // Looked up at the tap, so the manager need not exist when the screen is built.
    if (ScreenManager* screens = ScreenManager::Instance()) screens->Show(ScreenIds::kBundles);
  });
  style::Gap(page, style::kWideGap);
}

}  // namespace zen::levelpack
