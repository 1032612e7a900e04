#pragma once

#include <cstddef>
#include <utility>

#include "engine/canvas/graphic.h"
#include "engine/graphics/shapes.h"

namespace zen {

/// Draws the particles of its node's `ParticleEmitter` as one mesh of quads that turn in three dimensions.
class UiParticleRenderer : public Graphic {
 public:
  /// Without a texture the quads are plain.
  explicit UiParticleRenderer(Picture texture = {}) { mesh_.picture = std::move(texture); }

  /// Four vertices for each particle that the emitter may have; the spare quads have no size.
  const Mesh& GetMesh() const { return mesh_; }

  void Draw(DrawList& list) const override;

 private:
  void OnLateUpdate() override;

  void BuildMesh(std::size_t slots);

  Mesh mesh_;
};

}  // namespace zen
