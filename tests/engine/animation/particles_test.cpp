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
  EXPECT_EQ(emitter.Particles().size(), 5u);
  RunFrames(30);
  EXPECT_EQ(emitter.Particles().size(), 12u);
  EXPECT_NEAR(emitter.Particles().front().position.y, 50, 0.01f);

  RunFor(1s);
  EXPECT_EQ(finished, 1);
  Slot<Stage>().TakePictureChange();
  RunFrames(2);
  EXPECT_FALSE(Slot<Stage>().TakePictureChange());
}

}  // namespace
}  // namespace zen
