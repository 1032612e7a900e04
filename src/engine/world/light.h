#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace zen {

/// Sunlight along its node's +z, and the even light of the sky around. A camera uses the first one that runs.
class DirectionalLight : public Component {
 public:
  DirectionalLight() = default;
  DirectionalLight(Color light, Color ambient) : light_(light), ambient_(ambient) {}

  Color Light() const { return light_; }
  void SetLight(Color light);
  Color Ambient() const { return ambient_; }
  void SetAmbient(Color ambient);

 private:
  Color light_{0.8f, 0.77f, 0.72f};
  Color ambient_{0.56f, 0.55f, 0.56f};
};

}  // namespace zen
