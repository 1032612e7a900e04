#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "games/small/twenty48/rules/field_state.h"

namespace zen::Twenty48 {

/// From values row by row; the cells after them are empty.
inline FieldState FieldOf(const std::vector<int>& values) {
  FieldState field;
  for (int place = 0; const int value : values) {
    field.At({place % kSide, place / kSide}).value = value;
    ++place;
  }
  return field;
}

inline std::vector<int> ValuesOf(const FieldState& field) {
  std::vector<int> values;
  std::ranges::transform(field.AllTiles(), std::back_inserter(values), &Tile::value);
  return values;
}

}  // namespace zen::Twenty48
