#pragma once

#include <string>
#include <utility>
#include <vector>

#include "games/small/sliding/rules/color_gradient_pair.h"
#include "shell/base_application.h"

namespace zen {

/// The root of both sliding games, which differ by its settings alone.
class SlidingPuzzleApplication : public BaseApplication {
 public:
  enum class GameMode { NumSlide, ImageSlide };

  struct NamedPicture {
    std::string name, resource;
  };

  struct Settings {
    std::string title;
    GameMode gameMode = GameMode::NumSlide;
    std::vector<NamedPicture> images;
    std::vector<SlidingPuzzle::ColorGradientPair> colorPairs;
    /// By how much a tile is smaller than its cell.
    Vec2 tilePadding{0};
    SlidingPuzzle::GradientMode gradientMode = SlidingPuzzle::GradientMode::RGB;
  };

  explicit SlidingPuzzleApplication(Settings sceneSettings) : settings(std::move(sceneSettings)) {}

  static Ref<SlidingPuzzleApplication> Instance() { return InstanceAs<SlidingPuzzleApplication>(); }

  Settings settings;

 protected:
  void AppStart() override;
  void OnUpdate() override { ForwardBackKey(); }
};

}  // namespace zen
