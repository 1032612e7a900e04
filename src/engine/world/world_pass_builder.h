#pragma once

#include "engine/graphics/world_pass.h"

namespace zen {

class Node;

/// The meshes and the light of the active nodes under `root`, gathered into as few draws as the meshes allow. The
/// view is left to the camera.
WorldPass BuildWorldPass(const Node& root);

}  // namespace zen
