#pragma once

#include "engine/canvas/layers.h"

namespace zen {

/// The root of a user interface: it scales its node so that it covers the window and measures at least the reference
/// size. So a phone is 1080 units wide, and a wider window is 1920 units high. It brings a `Raycaster`.
class Canvas : public SortingOverride {
 public:
  static constexpr Vec2 kPhone{1080, 1920};

  explicit Canvas(int order = 0) : SortingOverride(order) {}

  /// Pixels to a unit on the canvas around `node`; 1 outside any.
  static float ScaleAt(const Node& node);
  float ScaleFactor() const;

  Vec2 ReferenceSize() const { return reference_; }
  void SetReferenceSize(Vec2 size);
  /// For a scene with a landscape layout of its own: in a landscape window the reference size is laid on its side.
  void SetTurnsWithWindow(bool turns);

  void JoinLayout(LayoutItem&) override { Fit(); }

 protected:
  void Build(Node& node) override;
  void OnDestroy() override;

 private:
  void Fit();

  Vec2 reference_ = kPhone;
  bool turns_ = false;
};

}  // namespace zen
