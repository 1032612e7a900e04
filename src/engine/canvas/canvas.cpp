/*
 * Works out how large the canvas is in units and how many pixels a unit takes, and `Fit` writes
 * both to the node. The smaller of the width and height ratios decides the scale, so the whole
 * reference size fits into the window.
 */
#include "engine/canvas/canvas.h"

#include <algorithm>

#include "engine/canvas/layout.h"
#include "engine/scene/stage.h"

namespace zen {
namespace {

// At least 1 by 1, so that no scale becomes zero and is then divided by.
Vec2 WindowSize() { return glm::max(Slot<Stage>().WindowSize(), Vec2{1}); }

}  // namespace

float Canvas::ScaleAt(const Node& node) {
  const auto* canvas = node.GetInParents<Canvas>();
  return canvas ? canvas->ScaleFactor() : 1;
}

float Canvas::ScaleFactor() const {
  if (sizing_ == CanvasSizing::FollowsWindow) return FollowingScale();
  const Vec2 scales = WindowSize() / Size();
  return std::min(scales.x, scales.y);
}

Vec2 Canvas::Size() const {
  if (sizing_ == CanvasSizing::FollowsWindow) return WindowSize() / FollowingScale();
  if (!fixedSize_) fixedSize_ = WindowSize() / FollowingScale();
  return *fixedSize_;
}

float Canvas::FollowingScale() const {
  const Vec2 window = WindowSize();
  const bool turned = turns_ && window.x >= window.y && reference_.x < reference_.y;
  // A window of 1080 by 2400 against 1080 by 1920 gives 1 and 1.25. The scale is 1, and the size
  // becomes 1080 by 2400.
  const Vec2 scales = window / (turned ? Vec2{reference_.y, reference_.x} : reference_);
  return std::min(scales.x, scales.y);
}

void Canvas::SetReferenceSize(Vec2 size) {
  if (!SetMeasure(reference_, glm::max(size, Vec2{1}))) return;
  // Forgotten before `Fit`, which would otherwise keep the old size on a fixed canvas.
  fixedSize_.reset();
  Fit();
}

void Canvas::SetTurnsWithWindow(bool turns) {
  if (SetMeasure(turns_, turns)) Fit();
}

void Canvas::SetSizing(CanvasSizing sizing) {
  if (!SetMeasure(sizing_, sizing)) return;
  fixedSize_.reset();
  Fit();
}

void Canvas::Build(Node& node) {
  StartLayoutService();
  node.GetOrAdd<Raycaster>();
  Fit();
}

// The node may outlive the canvas, as the scene's own does.
void Canvas::OnDestroy() { GetNode().Stretch().SetScale(1); }

void Canvas::Fit() {
  Node& node = GetNode();
  const float scale = ScaleFactor();
  const Node* parent = node.Parent();
  const float outerScale = parent ? ScaleAt(*parent) : 1;
  // A canvas around this one already scales the node, so its factor is divided out: 0.5 inside 2
  // is set as 0.25.
  node.Pin(Anchor::kCenter, Size()).SetScale(scale / outerScale);
}

}  // namespace zen
