#include "games/levelpack/packs/main_screen.h"

#include "games/levelpack/kit/screen_manager.h"
#include "games/levelpack/packs/menu_look.h"
#include "ui/style/style.h"

namespace zen::levelpack {

void MainScreen::Build(Node& root) {
  Node& page = MenuSheet(root);
  style::Spacer(page);
  style::Text(page, title_, style::Type::Title).GetNode().SetName("title");
  style::Gap(page, style::kSmallGap);
  style::Illustration(page, picture_, style::Dp(220));
  style::Spacer(page);
  style::PillButton(page, "play", "Play", [] {
    if (ScreenManager* screens = ScreenManager::Instance()) screens->Show(ScreenIds::kBundles);
  });
  style::Gap(page, style::kWideGap);
}

}  // namespace zen::levelpack
