#pragma once

#include <optional>

#include "engine/canvas/layers.h"

namespace zen {

/// Whether a canvas takes a new size with the window's shape, or keeps the size that it had when it was first laid out
/// and only scales to fit the window, so that nothing inside it is laid out again and sizes may be kept for good.
enum class CanvasSizing { FollowsWindow, Fixed };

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
  /// A fixed canvas is centred in a window of another shape.
  void SetSizing(CanvasSizing sizing);
  /// In units.
  Vec2 Size() const;

  void JoinLayout(LayoutItem&) override { Fit(); }

 protected:
  void Build(Node& node) override;
  void OnDestroy() override;

 private:
  void Fit();
  float FollowingScale() const;

  Vec2 reference_ = kPhone;
  bool turns_ = false;
  CanvasSizing sizing_ = CanvasSizing::FollowsWindow;
  /// The size that a fixed canvas keeps, from its first fit on.
  mutable std::optional<Vec2> fixedSize_;
};

}  // namespace zen
