#pragma once

#include <string>
#include <utility>
#include <vector>

#include "games/levelpack/kit/popup_manager.h"
#include "games/levelpack/kit/screen.h"

// How the pack games put their screens and popups into their scenes.
namespace zen::levelpack {

/// A screen under `screens`, listed for the screen manager, that fades in and out.
template <class T, class... Args>
T& AddScreen(const KitPolicy& policy, Node& screens, std::vector<Ref<Screen>>& list, std::string name, Args&&... args) {
  auto& screen = screens.AddChild(std::move(name)).Add<T>(policy, std::forward<Args>(args)...);
  for (TransitionInfo* info : {&screen.showTransition, &screen.hideTransition}) {
    *info = {.animate = true,
             .animationType = TransitionInfo::Type::Fade,
             .animationDuration = 0.2f,
             .animationStyle = UIAnimation::Style::EaseOut};
  }
  list.push_back(screen);
  return screen;
}

/// A popup on `node` whose card zooms in and out.
template <class T, class... Args>
T& MakePopup(const KitPolicy& policy, Node& node, Args&&... args) {
  auto& popup = node.Add<T>(policy, std::forward<Args>(args)...);
  popup.animType = Popup::AnimType::Zoom;
  popup.animContainer = popup.GetNode().Find("card");
  return popup;
}

/// Such a popup under `popups`, known to the popup manager by `id`.
template <class T, class... Args>
T& AddPopup(const KitPolicy& policy, Node& popups, PopupManager& manager, const std::string& id, Args&&... args) {
  auto& popup = MakePopup<T>(policy, popups.AddChild("popup/" + id), std::forward<Args>(args)...);
  manager.Add(id, popup);
  return popup;
}

}  // namespace zen::levelpack
