#include "games/small/common/settings_page.h"

#include "shell/settings_rows.h"
#include "ui/style/style.h"

namespace zen::Small {

SettingsParts SettingsPage(Node& root, style::Action back) {
  Node& page = style::Page(root, "Settings", std::move(back));
  Node& list = style::ListCard(page);
  return {page, list, SettingsRows::Sound(list)};
}

void RulesRow(Node& list, style::Action open) {
  style::LinkRow(list, "rules", "help_outline", "How to play", std::move(open));
}

void SupportCard(Node& page, std::string mailSubject) {
  SettingsRows::Support(style::ListCard(page), std::move(mailSubject));
}

}  // namespace zen::Small
