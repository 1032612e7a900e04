/*
 * Builds a mesh on demand and keeps it, with its outline, for drawing, copying and reading alike.
 */
#include "engine/canvas/mesh_graphic.h"

#include <utility>

#include "engine/graphics/draw_list.h"

namespace zen {
namespace {

class StillMesh : public MeshGraphic {
 public:
  explicit StillMesh(Mesh mesh) : mesh_(std::move(mesh)) {}

 private:
  // Ignores rectangle and colour, so a copy keeps the shape it had when it was copied.
  void Populate(Mesh& mesh) const override { mesh = mesh_; }

  Mesh mesh_;
};

}  // namespace

const MeshGraphic::Built& MeshGraphic::Current() const {
  const Rect rect = GetNode().LocalRect();
  // The key is compared on each access, so changes of size or colour need no call. A rebuild
  // replaces the mesh behind references returned earlier.
  if (!built_ || built_->rect != rect || built_->color != GetColor()) {
    Mesh mesh;
    Populate(mesh);
    std::optional<MeshOutline> outline;
    if (mesh.edges != MeshEdges::Hard) outline = MeshOutline::Of(mesh);
    built_ = Built{rect, GetColor(), std::move(mesh), std::move(outline)};
  }
  return *built_;
}

const Mesh& MeshGraphic::GetMesh() const { return Current().mesh; }

void MeshGraphic::InvalidateMesh() {
  built_.reset();
  if (IsRunning()) GetNode().InvalidatePicture();
}

void MeshGraphic::Draw(DrawList& list) const {
  const Built& built = Current();
  list.AddMesh(built.mesh, built.outline ? &*built.outline : nullptr);
}

void MeshGraphic::CopyLookTo(Node& node) const { node.Add<StillMesh>(GetMesh()); }

}  // namespace zen
