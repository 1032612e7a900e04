#pragma once

#include "engine/canvas/canvas_component.h"

namespace zen {

/// Draws and hits its subtree at an order of its own, free of the masks above it. Orders hold across all canvases:
/// a higher one lies on top, and within one order the tree decides.
class SortingOverride : public CanvasComponent {
 public:
  explicit SortingOverride(int order = 0) : order_(order) {}

  int Order() const { return order_; }
  void SetOrder(int order) { SetLook(order_, order); }

  void Influence(Surroundings& surroundings) const override;

 private:
  int order_;
};

/// A switch for pointers: while it is disabled, nothing on or inside its node is hit.
class Raycaster : public Component {};

/// Fades its subtree as one, and can switch off the controls in it or let pointers pass through it.
class FadeGroup : public CanvasComponent {
 public:
  explicit FadeGroup(float alpha = 1) : alpha_(alpha) {}

  /// Whether no group on or above `node` forbids interaction.
  static bool AllowsInteraction(const Node& node);

  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  /// A subtree that blocks pointers does so even when it has faded away.
  bool BlocksPointers() const { return blocksPointers_; }
  void SetBlocksPointers(bool blocks) { SetLook(blocksPointers_, blocks); }

  void Influence(Surroundings& surroundings) const override;
  void CopyLookTo(Node& node) const override { node.Add<FadeGroup>(alpha_); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshControls() const;

  float alpha_;
  bool interactable_ = true;
  bool blocksPointers_ = true;
};

/// Confines the drawing and hitting of its node's children to the node's rectangle.
class Mask : public CanvasComponent {
 public:
  explicit Mask(float radius = 0) : radius_(radius) {}

  void SetRadius(float radius) { SetLook(radius_, radius); }
  /// Negative insets leave room outside the rectangle, for shadows.
  void SetInsets(Insets insets) { SetLook(insets_, insets); }

  void Influence(Surroundings& surroundings) const override;
  void CopyLookTo(Node& node) const override { node.Add<Mask>(radius_).SetInsets(insets_); }

 private:
  float radius_;
  Insets insets_;
};

}  // namespace zen
