#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/style/buttons.h"

namespace zen::Small {

struct BoardSize {
  /// What its button hands to `choose`. The button's name is "size/" and this number.
  int number = 0;
  int columns = 0, rows = 0;
  std::string name;
};

struct SizeChoiceParts {
  /// More may be added under the sizes.
  Node& card;
  /// To be hidden where there is no way back.
  Node& closeButton;
};

/// Fills a board that has no game yet with an invitation to choose a size, drawn as the choice draws its sizes.
void SizeInvitation(Node& area);

/// A whole popup that offers the sizes two to a row, each with a picture of its grid.
SizeChoiceParts SizeChoice(Node& root, const std::vector<BoardSize>& sizes,
                           const std::function<void(int number)>& choose, style::Action close);

}  // namespace zen::Small
