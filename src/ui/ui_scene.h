#pragma once

#include <vector>

#include "ui/navigation/navigation_screen.h"
#include "ui/style/palette.h"

namespace zen {

/// Adds under `parent` all that a scene of screens needs: a canvas of paper in the palette's colours, the navigation
/// stack with its factory, sound and haptics, the screen manager and the ad blocker. `SimplePopup` is listed before
/// the given templates. Returns the stack, whose settings the caller may still change.
NavigationScreen& BuildUiScene(Node& parent, const style::Palette& palette, std::vector<ScreenTemplate> templates);

}  // namespace zen
