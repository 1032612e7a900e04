#pragma once

#include "engine/canvas/graphic.h"
#include "engine/graphics/picture.h"

namespace zen {

/// Draws the particles of its node's `ParticleEmitter` with smooth edges, tinted by its own colour.
class ParticleGraphic : public Graphic {
 public:
  /// As rectangles; a roundness of 1 makes discs of square ones.
  explicit ParticleGraphic(float roundness = 0.4f) : roundness_(roundness) {}
  explicit ParticleGraphic(Picture picture) : picture_(std::move(picture)) {}

  void Draw(DrawList& list) const override;

 private:
  float roundness_ = 0;
  Picture picture_;
};

}  // namespace zen
