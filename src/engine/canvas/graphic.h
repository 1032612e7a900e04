#pragma once

#include "engine/canvas/canvas_component.h"
#include "engine/core/color.h"

namespace zen {

class DrawList;

/// Something drawn in its node's rectangle. A node's graphics are drawn in the order of adding, before its children.
class Graphic : public CanvasComponent {
 public:
  explicit Graphic(Color color = kWhite) : color_(color) {}

  Color GetColor() const { return color_; }
  void SetColor(Color color) { SetLook(color_, color); }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

  /// In the node's local space. It must change nothing on the stage.
  virtual void Draw(DrawList& list) const = 0;

 private:
  Color color_;
};

}  // namespace zen
