#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/canvas/label.h"
#include "engine/scene/node.h"

namespace zen::style {

/// The layers of one day of a month, from the back: a disc for today, a disc for the chosen day, the game's marks,
/// and the day's number. The face keeps square within the day's place.
struct DayFace {
  Ref<Node> face, today, chosen;
  Ref<Label> number;

  /// The chosen day's disc, and its number in the ink that reads on it.
  void ShowChosen(bool chosen) const;
  /// Greys out a day that cannot be played.
  void Dim(bool dim) const;
};

struct DayFaceLook {
  /// How far the discs keep from the face's edge.
  float discInset = 0;
  /// Adds what the game marks a day with, over the discs and under the number.
  std::function<void(Node& face)> marks;
};

DayFace BuildDayFace(Node& place, const DayFaceLook& look);

/// A month's grid: a row of the weekdays' short names over six weeks of seven places, each of which `place` builds
/// into a node named "no day", given its index. Returns the node that holds the places.
Node& MonthGrid(Node& card, const std::array<std::string, 7>& weekdays, float placeAspect,
                const std::function<void(Node& place, int index)>& place);

/// Shows the weeks of a `MonthGrid` that a month reaches into, which takes up that many of its first places; the
/// other weeks give up their room.
void ShowWeeks(Node& days, int placesUsed);

}  // namespace zen::style
