/*
 * Walks the active nodes once, grouping the running renderers by mesh and noting the first running
 * light, and then turns the groups into draws. A mesh with several copies, or with many vertices,
 * is drawn by instances. Small meshes seen once are merged by material, with their corners already
 * moved to their places in the world.
 */
#include "engine/world/world_pass_builder.h"

#include <unordered_map>

#include <glm/gtc/matrix_access.hpp>

#include "engine/scene/node.h"
#include "engine/world/light.h"
#include "engine/world/mesh_renderer.h"
#include "engine/world/transform.h"

namespace zen {
namespace {

/// A mesh seen only once is joined with others of its material if it is no larger than this; joining costs a pass
/// over its corners in every frame drawn.
constexpr std::size_t kMostJoined = 1024;

struct Seen {
  const MeshRenderer* renderer;
  glm::mat4 place;
};

struct Gathered {
  std::vector<std::vector<Seen>> byMesh;
  std::unordered_map<const SolidMesh*, std::size_t> meshIndex;
  const DirectionalLight* light = nullptr;
  glm::mat4 lightPlace{1};
};

// `place` is a copy, so a node's own transform reaches its children but not its siblings. Nodes
// are visited before their children, which settles which light counts as the first.
void Gather(const Node& node, glm::mat4 place, Gathered& into) {
  if (const Transform* transform = TransformOf(node)) place = place * transform->LocalMatrix();
  for (const auto& component : node.Components()) {
    if (!component->IsRunning()) continue;
    if (const auto* renderer = ComponentAs<const MeshRenderer>(component.get()); renderer && renderer->Mesh()) {
      // The key is the mesh's address, so equal meshes in two objects stay apart. The map holds a
      // position in `byMesh`, which keeps the groups in the order they were met rather than in the
      // map's order.
      const auto [found, added] = into.meshIndex.try_emplace(renderer->Mesh().get(), into.byMesh.size());
      if (added) into.byMesh.emplace_back();
      into.byMesh[found->second].push_back({renderer, place});
    } else if (const auto* light = ComponentAs<const DirectionalLight>(component.get()); light && !into.light) {
      into.light = light;
      into.lightPlace = place;
    }
  }
  for (const auto& child : node.Children()) {
    if (child->IsActive()) Gather(*child, place, into);
  }
}

SolidInstance InstanceOf(const glm::mat4& place, const Material& material) {
  SolidInstance instance{.color = material.color, .shine = material.shine};
  // Three rows are enough: the fourth row of a placement is 0, 0, 0, 1.
  for (int row = 0; row < 3; ++row) instance.rows[row] = glm::row(place, row);
  return instance;
}

}  // namespace

WorldPass BuildWorldPass(const Node& root) {
  Gathered gathered;
  Gather(root, glm::mat4(1), gathered);

  WorldPass pass;
  if (gathered.light) {
    // The light shines along +z, so the way toward it is the reverse. Normalizing takes out the
    // node's scale.
    pass.toLight = -glm::normalize(Vec3(gathered.lightPlace[2]));
    pass.light = gathered.light->Light();
    pass.ambient = gathered.light->Ambient();
  } else {
    pass.toLight = glm::normalize(Vec3{-0.4f, 0.8f, -0.45f});
  }

  std::vector<std::pair<Material, SolidMesh>> joined;
  for (const std::vector<Seen>& copies : gathered.byMesh) {
    const SolidMesh& mesh = *copies.front().renderer->Mesh();
    // Ten different small meshes in two materials become two draws; a mesh of exactly 1024
    // vertices still joins.
    if (copies.size() == 1 && mesh.VertexCount() <= kMostJoined) {
      const Material& material = copies.front().renderer->Material();
      auto found = std::ranges::find(joined, material, &std::pair<Material, SolidMesh>::first);
      if (found == joined.end()) found = joined.insert(joined.end(), {material, {}});
      found->second.Append(mesh, copies.front().place);
      continue;
    }
    SolidDraw& draw = pass.draws.emplace_back(copies.front().renderer->Mesh());
    for (const auto& [renderer, place] : copies) draw.instances.push_back(InstanceOf(place, renderer->Material()));
  }
  for (auto& [material, mesh] : joined) {
    // The corners already lie in the world, so the identity places them; another matrix would move
    // them twice.
    pass.draws.push_back({std::make_shared<const SolidMesh>(std::move(mesh)), {InstanceOf(glm::mat4(1), material)}});
  }
  return pass;
}

}  // namespace zen
