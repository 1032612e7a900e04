#pragma once

#include <optional>

#include "engine/canvas/graphic.h"
#include "engine/world/ray.h"
#include "engine/world/transform.h"

namespace zen {

/// Looks along its node's +z, with its transform's place and turn, in perspective. It draws the world into the whole
/// window at its node's place in the drawing order: over what comes before it, such as a background, and under what
/// comes after, such as the canvas of the controls.
class Camera : public Graphic {
 public:
  /// The field of view is the vertical one, in degrees.
  explicit Camera(float fieldOfView = 40) : fieldOfView_(fieldOfView) {}

  /// The first camera that runs, or null.
  static Camera* Main();

  float FieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { SetLook(fieldOfView_, degrees); }
  float Near() const { return near_; }
  float Far() const { return far_; }
  void SetRange(float nearest, float farthest);

  glm::mat4 ViewMatrix() const;
  glm::mat4 ProjectionMatrix(Vec2 window) const;
  /// In window pixels from the bottom left, as the stage measures; none for a point behind the camera.
  std::optional<Vec2> WorldToScreen(Vec3 point) const;
  /// The point under that pixel that lies `depth` ahead of the camera, measured along its view.
  Vec3 ScreenToWorld(Vec2 pixel, float depth) const;
  /// From the camera through that pixel, with a direction of length 1: for picking.
  Ray ScreenRay(Vec2 pixel) const;

  void Draw(DrawList& list) const override;

 private:
  glm::mat4 ViewProjection(Vec2 window) const { return ProjectionMatrix(window) * ViewMatrix(); }
  glm::mat4 Placement() const;

  float fieldOfView_;
  float near_ = 0.3f, far_ = 1000;
};

}  // namespace zen
