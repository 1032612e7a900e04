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

  /// The room, and the class of its top screen or the name of what covers it: "LobbyScene/LobbyScreen"; the room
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

/// The open game's name, or else the scene's: the first part of every place.
std::string Room();

/// The places of all the screens and popups that the present room can show.
std::vector<std::string> PlacesOfRoom();

}  // namespace zen
