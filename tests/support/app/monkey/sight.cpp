#include "support/app/monkey/sight.h"

#include <ranges>

#include "engine/canvas/drawing_order.h"
#include "engine/canvas/hit_map.h"
#include "engine/canvas/input_capture.h"
#include "engine/canvas/painter.h"
#include "engine/core/type_name.h"
#include "engine/scene/stage.h"
#include "games/levelpack/kit/popup_manager.h"
#include "games/levelpack/kit/screen_manager.h"
#include "support/app/game_table.h"
#include "ui/navigation/navigation_screen.h"

namespace zen {
namespace {

/// A game played on no screen of a stack, with nothing over it, is its room alone.
std::string PlaceOf(const std::string& top) { return top.empty() ? Room() : Room() + "/" + top; }

/// A level-pack game's top popup, or else its present screen: it keeps them apart from the navigation stack.
const Component* ForemostOfAPackGame() {
  Node& root = Slot<Stage>().Root();
  for (const levelpack::PopupManager* popups : root.GetAllInChildren<levelpack::PopupManager>()) {
    for (const Ref<levelpack::Popup>& open : popups->ActivePopups() | std::views::reverse) {
      if (const levelpack::Popup* popup = open.Get()) return popup;
    }
  }
  for (const levelpack::ScreenManager* screens : root.GetAllInChildren<levelpack::ScreenManager>()) {
    if (const levelpack::Screen* current = screens->CurrentScreen()) return current;
  }
  return nullptr;
}

/// The overlay that holds the input, or else the top screen; null when there is neither.
const Component* Foremost() {
  if (const auto* capture = InputCapture::Current()) return capture;
  if (const auto factory = UIScreenFactory::Instance()) {
    return factory->GetNode().GetInChildren<NavigationScreen>()->Top().Get();
  }
  return ForemostOfAPackGame();
}

std::string NameOf(const Component* foremost) {
  if (!foremost) return "";
  return foremost == InputCapture::Current() ? foremost->GetNode().Name() : TypeName(typeid(*foremost));
}

}  // namespace

std::string Room() {
  // Games that share a scene, as the three of hexagon blocks do, are told apart.
  const PlayableGame* game = OpenGame();
  return game ? std::string(game->name) : Slot<Stage>().SceneName();
}

Sight Sight::Now() {
  const Component* foremost = Foremost();
  Sight sight{.top = NameOf(foremost)};
  bool isCovered = true;

  // One placing of the stage serves both the eyes and the fingers.
  const std::vector<PlacedNode>& placed = NodesInDrawingOrder();
  const HitMap hits(placed);
  for (const VisibleNode& visible : VisibleNodes(placed)) {
    // With no screen in front, as in a game of a single screen of its own, the whole scene is.
    const bool isForemost = !foremost || visible.node->IsWithin(foremost->GetNode());
    if (isForemost && !visible.text.empty()) sight.isEmpty = false;
    const Vec2 center = visible.visibleRect.Center();
    if (!visible.takesPointers || !hits.TapReaches(*visible.node, center)) continue;
    const std::string& name = visible.node->Name();
    const Vec2 fromTop{center.x, Slot<Stage>().WindowSize().y - center.y};
    sight.controls[name.substr(0, name.find_first_of("/0123456789"))].push_back({name, fromTop});
    if (name != "banner") sight.takesInput = true;
    if (isForemost) isCovered = false;
  }
  // By a popup that is not on the stack, such as sudoku's question for consent.
  if (isCovered && sight.takesInput) sight.top = "popup over " + sight.top;
  sight.place = PlaceOf(sight.top);
  return sight;
}

std::vector<std::string> PlacesOfRoom() {
  std::vector<std::string> places;
  if (const auto factory = UIScreenFactory::Instance()) {
    for (const ScreenTemplate& screen : factory->GetScreenTemplates()) places.push_back(PlaceOf(screen.name));
  }
  // A level-pack game builds all its screens and popups with its scene.
  const Node& root = Slot<Stage>().Root();
  for (const levelpack::Screen* screen : root.GetAllInChildren<levelpack::Screen>(Search::All)) {
    places.push_back(PlaceOf(TypeName(typeid(*screen))));
  }
  for (const levelpack::Popup* popup : root.GetAllInChildren<levelpack::Popup>(Search::All)) {
    places.push_back(PlaceOf(TypeName(typeid(*popup))));
  }
  return places;
}

}  // namespace zen
