/*
 * Plays particle emitters in a test scene and checks what Particles() holds as frames go by. Each
 * case adds an emitter to a node, calls Play and then runs frames, because flight, later births
 * and the end of the effect all need time to pass. The scene, the stage and the game's random
 * generator are shared state, reached through Scene() and Slot.
 */
#include "engine/animation/particle_emitter.h"
#include "support/engine/engine_test.h"

namespace zen {
namespace {

using ParticleTest = EngineTest;

TEST_F(ParticleTest, AreBornUpToTheLimitFlyDieAndLeaveThePictureAtRest) {
  auto& emitter = Scene()
                      .AddChild("confetti")
                      .Add<ParticleEmitter>(ParticleSettings{.maxParticles = 12,
                                                             .burst = 5,
                                                             .rate = 20,
                                                             .duration = 500ms,
                                                             .speed = {100, 100},
                                                             .direction = {90, 90}});
  int finished = 0;
  emitter.Finished.Connect(*this, [&] { ++finished; });
  emitter.Play();
  // The burst is born inside Play, before a frame has run.
  EXPECT_EQ(emitter.Particles().size(), 5u);
  RunFrames(30);
  // After half a second the burst and the rate would make 5 + 20 * 0.5 = 15 particles, so 12 shows
  // the limit holding. The oldest has flown straight up at 100 a second, to 50.
  EXPECT_EQ(emitter.Particles().size(), 12u);
  EXPECT_NEAR(emitter.Particles().front().position.y, 50, 0.01f);

  RunFor(1s);
  EXPECT_EQ(finished, 1);
  // Discards the change left by the dying particles, so that the last check sees only the two
  // frames at rest.
  Slot<Stage>().TakePictureChange();
  RunFrames(2);
  EXPECT_FALSE(Slot<Stage>().TakePictureChange());
}

TEST_F(ParticleTest, AnEmitterWithItsOwnGeneratorLeavesTheGamesChanceAlone) {
  const ParticleSettings settings{.burst = 20, .speed = {0, 500}, .width = {1, 50}};
  std::vector<std::vector<Vec2>> flights;
  // A copy of the generator's state: if the emitters drew nothing from the game's generator, both
  // give the same next bits.
  const Random before = Slot<Random>();
  for (int emitter = 0; emitter < 2; ++emitter) {
    auto& sparks = Scene().AddChild("sparks").Add<ParticleEmitter>(settings);
    sparks.UseGenerator(Random(7));
    sparks.Play();
    RunFrames(3);
    auto& flight = flights.emplace_back();
    for (const Particle& particle : sparks.Particles()) flight.push_back(particle.position + particle.size);
  }
  EXPECT_EQ(flights[0], flights[1]);
  EXPECT_EQ(Random(before).Bits(), Slot<Random>().Bits());
}

TEST_F(ParticleTest, InWorldSpaceTheyStayBehindWhenTheirNodeMovesAndEndWithIt) {
  Node& trail = Scene().AddChild("trail");
  auto& world = trail.Add<ParticleEmitter>(ParticleSettings{.maxParticles = 1000,
                                                            .burst = 1,
                                                            .rate = 60,
                                                            .endless = true,
                                                            .lifetime = {10, 10},
                                                            .space = ParticleSpace::World,
                                                            .gravity = {0, -10}});
  auto& local = trail.AddChild("badge").Add<ParticleEmitter>(ParticleSettings{.burst = 1, .lifetime = {10, 10}});
  world.Play();
  local.Play();
  trail.SetPosition({100, 0});
  trail.SetRotation(90);
  RunFor(1s);
  EXPECT_NEAR(glm::distance(local.ToLocal() * local.Particles().front().position, Vec2{0}), 0, 0.01f);
  // Born at the old place, and falling to the side, as gravity turned with the node.
  const Vec2 first = trail.ToWorld(world.ToLocal() * world.Particles().front().position);
  // In one second gravity covers 10 * 1 / 2 = 5. The turn by 90 degrees points it along x, so the
  // particle is 100 behind the node and has fallen 5 back towards it.
  EXPECT_NEAR(first.x - trail.WorldPosition().x, -100 + 5, 0.3f);
  EXPECT_NEAR(first.y, trail.WorldPosition().y, 0.01f);

  // No expectation follows: the endless emitter goes with its node, and the extra second only has
  // to pass without an error.
  trail.Destroy();
  RunFor(1s);
}

}  // namespace
}  // namespace zen
