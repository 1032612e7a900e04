/*
 * Invalidates the node's picture whenever what a renderer shows changes: on enabling, on
 * disabling, and on a different mesh or material while it runs. Meshes are compared by pointer,
 * not by content.
 */
#include "engine/world/mesh_renderer.h"

#include "engine/scene/node.h"

namespace zen {

void MeshRenderer::SetMesh(std::shared_ptr<const SolidMesh> mesh) {
  if (mesh == mesh_) return;
  mesh_ = std::move(mesh);
  Changed();
}

void MeshRenderer::SetMaterial(const zen::Material& material) {
  if (material == material_) return;
  material_ = material;
  Changed();
}

void MeshRenderer::OnEnable() { GetNode().InvalidatePicture(); }
void MeshRenderer::OnDisable() { GetNode().InvalidatePicture(); }

void MeshRenderer::Changed() const {
  if (IsRunning()) GetNode().InvalidatePicture();
}

}  // namespace zen
