#pragma once

#include <vector>

#include "games/small/hue/rules/square_color_gradient.h"
#include "shell/base_application.h"

namespace zen {

class HuePuzzleApplication : public BaseApplication {
 public:
  static Ref<HuePuzzleApplication> Instance() { return InstanceAs<HuePuzzleApplication>(); }

  std::vector<HuePuzzle::SquareColorGradient> colors;
  /// By how much a tile is smaller than its cell.
  Vec2 tilePadding{0};

 protected:
  void AppStart() override;
};

}  // namespace zen
