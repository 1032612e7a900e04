/*
 * Turns the placement of the camera's node into view and projection matrices, and uses them to
 * draw the world and to map between window pixels and world points. The screen functions run the
 * joined matrix forward or inverted with the stage's window size, while Draw takes the size of the
 * list's window.
 */
#include "engine/world/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/graphics/draw_list.h"
#include "engine/scene/stage.h"
#include "engine/world/world_pass_builder.h"

namespace zen {

Camera* Camera::Main() {
  for (Camera* camera : Slot<Stage>().Root().GetAllInChildren<Camera>()) {
    if (camera->IsRunning()) return camera;
  }
  return nullptr;
}

void Camera::SetRange(float nearest, float farthest) {
  SetLook(near_, nearest);
  SetLook(far_, farthest);
}

glm::mat4 Camera::Placement() const {
  const Transform* transform = TransformOf(GetNode());
  glm::mat4 place = transform ? transform->WorldMatrix() : glm::mat4(1);
  // A camera sees the same from a scaled node.
  for (int axis = 0; axis < 3; ++axis) place[axis] = glm::vec4(glm::normalize(Vec3(place[axis])), 0);
  return place;
}

glm::mat4 Camera::ViewMatrix() const { return glm::inverse(Placement()); }

glm::mat4 Camera::ProjectionMatrix(Vec2 window) const {
  const float aspect = window.y > 0 ? window.x / window.y : 1;
  return glm::perspectiveLH_NO(glm::radians(fieldOfView_), aspect, near_, far_);
}

std::optional<Vec2> Camera::WorldToScreen(Vec3 point) const {
  const Vec2 window = Slot<Stage>().WindowSize();
  const glm::vec4 clip = ViewProjection(window) * glm::vec4(point, 1);
  // For this projection, w is the distance ahead of the camera. At 0 the division below has no
  // result, and under 0 it would mirror the point onto the screen.
  if (clip.w <= 0) return std::nullopt;
  return (Vec2(clip) / clip.w + 1.0f) / 2.0f * window;
}

Ray Camera::ScreenRay(Vec2 pixel) const {
  const Vec2 window = Slot<Stage>().WindowSize();
  const Vec2 device = pixel / window * 2.0f - 1.0f;
  const glm::mat4 back = glm::inverse(ViewProjection(window));
  // Depth -1 is the near plane and 1 the far one, so the ray starts on the near plane, not at the
  // eye.
  const auto unproject = [&](float depth) {
    const glm::vec4 point = back * glm::vec4(device, depth, 1);
    return Vec3(point) / point.w;
  };
  const Vec3 origin = unproject(-1);
  return {origin, glm::normalize(unproject(1) - origin)};
}

Vec3 Camera::ScreenToWorld(Vec2 pixel, float depth) const {
  const glm::mat4 place = Placement();
  const Vec3 eye(place[3]), forward(place[2]);
  const Ray ray = ScreenRay(pixel);
  // Dividing by the cosine lengthens a slanted ray until it is `depth` ahead: with a cosine of
  // 0.5, a depth of 5 takes 10 units along the ray.
  return eye + ray.direction * (depth / glm::dot(ray.direction, forward));
}

void Camera::Draw(DrawList& list) const {
  const glm::mat4 place = Placement();
  WorldPass pass = BuildWorldPass(Slot<Stage>().Root());
  pass.viewProjection = ViewProjection(list.Window());
  pass.eye = Vec3(place[3]);
  list.AddWorld(std::move(pass));
}

}  // namespace zen
