#pragma once

#include <concepts>
#include <functional>
#include <vector>

#include "engine/scene/node.h"
#include "ui/navigation/navigation_screen.h"
#include "ui/style/palette.h"

namespace zen {

/// Adds under `parent` all that a scene of screens needs: a canvas of paper in the palette's colours, the navigation
/// stack with its factory, sound and haptics, the screen manager and the ad blocker. `SimplePopup` is listed before
/// the given templates. Returns the stack, whose settings the caller may still change.
NavigationScreen& BuildUiScene(Node& parent, const style::Palette& palette, std::vector<ScreenTemplate> templates);
/// The same with a stack of the game's own class, which `addNavigation` adds to the node that it is given.
NavigationScreen& BuildUiScene(Node& parent, const style::Palette& palette, std::vector<ScreenTemplate> templates,
                               const std::function<NavigationScreen&(Node&)>& addNavigation);

template <std::derived_from<NavigationScreen> TNavigation>
TNavigation& BuildUiSceneWith(Node& parent, const style::Palette& palette, std::vector<ScreenTemplate> templates) {
  return static_cast<TNavigation&>(BuildUiScene(
      parent, palette, std::move(templates), [](Node& node) -> NavigationScreen& { return node.Add<TNavigation>(); }));
}

}  // namespace zen
