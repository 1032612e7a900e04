/*
 * Runs a particle emitter beside its renderer and checks the mesh: how many vertices it has, where
 * they lie and which part of the sheet they show.
 */
#include "ui/widgets/ui_particle_renderer.h"

#include "engine/animation/particle_emitter.h"
#include "support/engine/engine_test.h"

namespace zen {
namespace {

using UiParticleRendererTest = EngineTest;

TEST_F(UiParticleRendererTest, GivesLiveParticlesTurnedQuadsWithTheirSheetFrameAndCollapsesTheRest) {
  Node& node = Scene().AddChild("sparkles");
  auto& emitter = node.Add<ParticleEmitter>(ParticleSettings{
      .maxParticles = 10, .burst = 3, .width = {20, 20}, .heightToWidth = 2, .rotation = {90, 90}, .sheet = {2, 2}});
  const auto& vertices = node.Add<UiParticleRenderer>().GetMesh().vertices;
  emitter.Play();
  RunFrames(36);
  ASSERT_EQ(vertices.size(), 40u);
  // Ten particles at four vertices make 40. Three are alive and use 12, so the other 28 collapse
  // to the origin.
  EXPECT_EQ(std::ranges::count(vertices, Vec2{0}, &MeshVertex::position), 28);
  // A quad of 20 by 40 turned by 90 degrees reaches 20 sideways and 10 up and down.
  EXPECT_NEAR(glm::distance(vertices[0].position, Vec2{-20, -10}), 0, 0.001f);
  EXPECT_EQ(vertices[0].uv, Vec2(0, 0.5f));
  EXPECT_EQ(vertices[2].uv, Vec2(0.5f, 0));

  emitter.settings.maxParticles = 12;
  RunFrames();
  EXPECT_EQ(vertices.size(), 48u);
}

}  // namespace
}  // namespace zen
