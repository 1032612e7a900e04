#pragma once

#include "engine/core/color.h"

namespace zen {

/// How a surface takes the light. Renderers with equal materials and meshes are drawn together.
struct Material {
  Color color = kWhite;
  /// From 0, matte, to 1, polished.
  float shine = 0.2f;

  bool operator==(const Material&) const = default;
};

}  // namespace zen
