#pragma once

#include <optional>

#include "engine/canvas/graphic.h"
#include "engine/graphics/shapes.h"

namespace zen {

/// The base of graphics that are built from vertices. The mesh is kept until it is invalidated, or the node's
/// rectangle or the colour changes.
class MeshGraphic : public Graphic {
 public:
  using Graphic::Graphic;

  const Mesh& GetMesh() const;
  void InvalidateMesh();

  void Draw(DrawList& list) const override;
  void CopyLookTo(Node& node) const override;

 protected:
  /// Fills an empty mesh, in the node's local space.
  virtual void Populate(Mesh& mesh) const = 0;

 private:
  struct Built {
    Rect rect;
    Color color;
    Mesh mesh;
    /// Made with the mesh, for a mesh whose edges are smoothed.
    std::optional<MeshOutline> outline;
  };

  const Built& Current() const;

  mutable std::optional<Built> built_;
};

}  // namespace zen
