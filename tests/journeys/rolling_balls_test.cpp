#include <ranges>

#include "engine/scene/stage.h"
#include "engine/world/camera.h"
#include "engine/world/transform.h"
#include "support/app/game_table.h"
#include "support/app/journey_test.h"

namespace zen {
namespace {

class RollingBallsJourney : public JourneyTest {
 protected:
  static const PlayableGame& Game() {
    return *std::ranges::find(PlayableGames(), "rolling_balls", &PlayableGame::name);
  }
};

// A triangle maze framed across the width of a window as tall as the tallest phones' leaves room under it, and the
// tray below it must not show there.
TEST_F(RollingBallsJourney, TheTrayUnderTheLastMazeStaysBelowATallWindow) {
  options_.size = PixelSize(412, 915);
  const PlayableGame& game = Game();
  // The first level is played to its end, and the second, of one triangle, entered.
  EnterGame(Play(), game);
  for (int move = 0; move < 100 && !game.board().empty(); ++move) {
    game.move(Play());
    Play().Wait(kMoveTime);
  }
  EnterGame(Play(), game);
  Settle();
  ASSERT_TRUE(ShowsText("LEVEL 2"));

  const Node* tray = Slot<Stage>().Scene().Find("tray");
  ASSERT_NE(tray, nullptr);
  const glm::mat4 place = tray->Require<Transform>().WorldMatrix();
  const Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  // The tray is a disc of radius 3.2 in its own plane, 0.4 thick.
  for (const Vec3 rim : {Vec3{3.2f, 0, 0}, Vec3{-3.2f, 0, 0}, Vec3{0, 3.2f, 0}, Vec3{0, -3.2f, 0}}) {
    for (const float depth : {-0.4f, 0.0f, 0.4f}) {
      const auto seen = camera->WorldToScreen(Vec3(place * glm::vec4(rim + Vec3{0, 0, depth}, 1)));
      ASSERT_TRUE(seen.has_value());
      EXPECT_LT(seen->y, 0) << "in pixels from the bottom";
    }
  }
}

}  // namespace
}  // namespace zen
