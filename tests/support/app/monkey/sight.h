#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace zen {

/// What the monkey sees of the running app at one moment.
struct Sight {
  struct Control {
    std::string name;
    /// In pixels from the top left.
    Vec2 center;
  };

  static Sight Now();

  /// The scene, and the class of its top screen or the name of what covers it: "LobbyScene/LobbyScreen"; the scene
  /// alone for a game played on no screen of a stack.
  std::string place;
  /// That class or name alone.
  std::string top;
  /// What a tap would reach, grouped by name without a number or a suffix, so that 81 cells count as one kind.
  std::map<std::string, std::vector<Control>> controls;
  /// The top screen shows no words. A banner does not count.
  bool isEmpty = true;
  /// Some control takes taps. A banner does not count.
  bool takesInput = false;
};

/// The places of all the screens that the present scene can show.
std::vector<std::string> PlacesOfScene();

}  // namespace zen
