/*
 * Stores a light's colours and invalidates its node's picture, but only for a colour that differs
 * on a running light.
 */
#include "engine/world/light.h"

#include "engine/scene/node.h"

namespace zen {

void DirectionalLight::SetLight(Color light) {
  if (light == light_) return;
  light_ = light;
  if (IsRunning()) GetNode().InvalidatePicture();
}

void DirectionalLight::SetAmbient(Color ambient) {
  if (ambient == ambient_) return;
  ambient_ = ambient;
  if (IsRunning()) GetNode().InvalidatePicture();
}

}  // namespace zen
