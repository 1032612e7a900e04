#pragma once

#include <string>

#include "ui/style/buttons.h"
#include "ui/widgets/circle_progressbar.h"

// What several of sudoku's screens are made of, beyond the shared style.

namespace zen::Sudoku {

struct DetailedButton {
  Label& label;
  /// Its node is named after the button, with "/detail".
  Label& detail;
};

/// A main button with a smaller line under its words.
DetailedButton DetailedPill(Node& parent, const std::string& name, const style::Words& words, style::Action action);

/// A ring over the whole node, on a faint track of the same tone.
CircleProgressbar& ProgressRing(Node& node, style::Tone tone, float thickness);

/// A column of a figure over its caption. Returns the figure.
Label& Figure(Node& parent, std::string name, const style::Words& caption, style::Type type = style::Type::Score);

/// Gives the node exactly that side in a row or a column.
Node& Square(Node& node, float side);
Label& Named(Label& label, std::string name);

}  // namespace zen::Sudoku
