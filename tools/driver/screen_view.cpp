/*
 * Turns the live stage into a plain description that outlasts the frame: the open screens by class
 * name, and the visible nodes with their places. Rectangles are flipped from canvas space to
 * pixels from the top left. The lookups then work on that copy alone, without the app.
 */
#include "driver/screen_view.h"

#include <algorithm>

#include "engine/canvas/hit_map.h"
#include "engine/canvas/painter.h"
#include "engine/core/type_name.h"
#include "engine/host/display.h"
#include "engine/scene/stage.h"
#include "games/levelpack/kit/popup_manager.h"
#include "games/levelpack/kit/screen_manager.h"
#include "ui/navigation/navigation_screen.h"

namespace zen {
namespace {

std::vector<std::string> OpenScreens() {
  std::vector<std::string> names;
  for (const NavigationScreen* navigation : Slot<Stage>().Root().GetAllInChildren<NavigationScreen>()) {
    for (const auto& entry : navigation->Stack()) {
      // An entry without a screen is skipped, since typeid on a null pointer's target throws.
      if (const UIScreenWithoutIntent* screen = entry.Get()) names.push_back(TypeName(typeid(*screen)));
    }
  }
  // A level-pack game keeps its own stack of screens, and its popups over them.
  for (const levelpack::ScreenManager* screens : Slot<Stage>().Root().GetAllInChildren<levelpack::ScreenManager>()) {
    for (const std::string& id : screens->BackStack()) {
      if (const levelpack::Screen* screen = screens->GetScreenById(id)) names.push_back(TypeName(typeid(*screen)));
    }
    // Added after the back stack, as the list runs bottom first.
    if (const levelpack::Screen* current = screens->CurrentScreen()) names.push_back(TypeName(typeid(*current)));
  }
  for (const levelpack::PopupManager* popups : Slot<Stage>().Root().GetAllInChildren<levelpack::PopupManager>()) {
    for (const Ref<levelpack::Popup>& open : popups->ActivePopups()) {
      if (const levelpack::Popup* popup = open.Get()) names.push_back(TypeName(typeid(*popup)));
    }
  }
  return names;
}

// 12.34 becomes 123.4, then 123, then 12.3.
Vec2 ToTenths(Vec2 pixels) { return glm::round(pixels * 10.0f) / 10.0f; }

const NodeView* Topmost(const std::vector<NodeView>& nodes, std::string NodeView::* member, std::string_view value) {
  // Later nodes are drawn on top, so the search runs from the back. The result points into the
  // given list and is good only as long as that list.
  const auto found = std::ranges::find(nodes.rbegin(), nodes.rend(), value, member);
  return found == nodes.rend() ? nullptr : &*found;
}

}  // namespace

ScreenView ScreenView::Of(const Display& display) {
  ScreenView view{.scene = Slot<Stage>().SceneName(), .screens = OpenScreens()};
  const HitMap hits;
  for (const VisibleNode& visible : VisibleNodes()) {
    if (visible.text.empty() && !visible.takesPointers) continue;
    const Rect& rect = visible.visibleRect;
    const Vec2 corner = ToTenths(display.Flip(rect.PointAt(Anchor::kTopLeft))), size = ToTenths(rect.Size());
    // The tap is tested at the unrounded centre in canvas space, not at the flipped and rounded
    // figures that are reported.
    view.nodes.push_back({.name = visible.node->Name(),
                          .text = visible.text,
                          .rect = {corner.x, corner.y, size.x, size.y},
                          .tappable = hits.TapReaches(*visible.node, rect.Center())});
  }
  return view;
}

const NodeView* ScreenView::Named(std::string_view name) const { return Topmost(nodes, &NodeView::name, name); }

const NodeView* ScreenView::WithText(std::string_view text) const { return Topmost(nodes, &NodeView::text, text); }

}  // namespace zen
