#pragma once

#include "engine/canvas/graphic.h"

namespace zen {

/// The largest circle that fits its node, as a stroke that fills clockwise from the top.
class Ring : public Graphic {
 public:
  Ring(Color color, float thickness) : Graphic(color), thickness_(thickness) {}

  float FillAmount() const { return fill_; }
  void SetFillAmount(float amount);

  void Draw(DrawList& list) const override;
  void CopyLookTo(Node& node) const override { node.Add<Ring>(GetColor(), thickness_).SetFillAmount(fill_); }

 private:
  float thickness_;
  float fill_ = 1;
};

}  // namespace zen
