#pragma once

#include "engine/scene/node.h"

namespace zen::BlockPuzzle {

/// A corner of a board with a figure dropping into the one gap of a row: the picture at the head of the home screen.
Node& BoardEmblem(Node& parent);

}  // namespace zen::BlockPuzzle
