#pragma once

#include "engine/scene/node.h"

namespace zen::Twenty48 {

/// Fills `room` with one row of tiles before and after a swipe to the right.
void SwipePicture(Node& room);

}  // namespace zen::Twenty48
