#pragma once

#include <string>

#include "ui/style/rows.h"

namespace zen::Small {

struct SettingsParts {
  Node& page;
  /// The card that begins with the sound switch, for the game's own rows.
  Node& list;
  style::VantorToggle& sound;
};

SettingsParts SettingsPage(Node& root, style::Action back);
/// The row `rules`.
void RulesRow(Node& list, style::Action open);
/// A card with the rows `support`, `terms` and `privacy`.
void SupportCard(Node& page, std::string mailSubject);

}  // namespace zen::Small
