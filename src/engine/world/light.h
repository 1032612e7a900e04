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
  Color light_{0.75f, 0.73f, 0.7f};
  Color ambient_{0.45f, 0.46f, 0.5f};
};

}  // namespace zen
