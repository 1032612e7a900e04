#pragma once

#include "ui/style/buttons.h"

namespace zen::style {

using Vantor::UI::VantorToggle;

/// A card for rows, which it parts with hairlines.
Node& ListCard(Node& parent);
/// A small heading over a card.
Label& SectionTitle(Node& parent, const Words& words);

/// A symbol, unless `icon` is empty; the words; and a smaller line under them, unless `detail` is empty.
/// What is added to the row stands at its right end.
Node& ListRow(Node& list, std::string name, std::string icon, const Words& words, const Words& detail = {});
/// A row that leads somewhere.
VantorButton& LinkRow(Node& list, std::string name, std::string icon, const Words& words, Action action,
                      const Words& detail = {});
/// A row with a switch; a tap anywhere on it switches.
VantorToggle& SwitchRow(Node& list, std::string name, std::string icon, const Words& words, const Words& detail = {});
/// A row that ends in a figure, which it returns.
Label& ValueRow(Node& list, std::string name, std::string icon, const Words& words);

}  // namespace zen::style
