#pragma once

#include <memory>
#include <utility>

#include "engine/graphics/solid_mesh.h"
#include "engine/scene/component.h"
#include "engine/world/material.h"

namespace zen {

/// Shows a mesh where its node's transform puts it, to every camera. Renderers that share one mesh are drawn in one
/// call; small meshes of their own are joined, one call for each material.
class MeshRenderer : public Component {
 public:
  explicit MeshRenderer(std::shared_ptr<const SolidMesh> mesh = nullptr, Material material = {})
      : mesh_(std::move(mesh)), material_(material) {}

  const std::shared_ptr<const SolidMesh>& Mesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<const SolidMesh> mesh);
  const zen::Material& Material() const { return material_; }
  void SetMaterial(const zen::Material& material);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Changed() const;

  std::shared_ptr<const SolidMesh> mesh_;
  zen::Material material_;
};

}  // namespace zen
