#pragma once

#include <optional>
#include <string>

#include "ui/style/rows.h"

/// The pieces that the settings of the lobby and of the games have in common.
namespace zen::SettingsRows {

/// The switch `sound`, which shows and sets that of the scene's sound manager.
style::VantorToggle& Sound(Node& list);
/// The words of the support rows; a game with its own languages gives its terms.
struct SupportWords {
  style::Words contact = "Contact us", terms = "Terms of Service", privacy = "Privacy Policy";
};

/// The rows `support`, `terms` and `privacy`. Without a subject, the mail to support has the default one.
void Support(Node& list, std::optional<std::string> subject = std::nullopt, const SupportWords& words = {});
/// The label `version`, such as "1.2.3 (456)", at the foot of the page.
Label& Version(Node& page);

}  // namespace zen::SettingsRows
