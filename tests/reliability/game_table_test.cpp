/*
 * Checks the table of games against the running app: each listed game can be entered, takes its
 * own move until its board reads empty, leaves its play screen and opens again.
 */
#include "support/app/game_table.h"

#include "support/app/journey_test.h"

namespace zen {
namespace {

using GameTable = JourneyTest;

TEST_F(GameTable, EveryGameIsEnteredPlayedToItsEndAndEnteredAgain) {
  Play().PaintEvery(60);
  for (const PlayableGame& game : PlayableGames()) {
    SCOPED_TRACE(game.name);
    EnterGame(Play(), game);
    for (std::string board = game.board(); !board.empty(); board = game.board()) {
      game.move(Play());
      Play().Wait(kMoveTime);
      // A move that changes nothing would keep this loop going forever, so the test stops here.
      ASSERT_NE(game.board(), board);
    }
    Play().Wait(4s);
    EXPECT_NE(TopScreen(), game.playScreen);
    EnterGame(Play(), game);
  }
}

// As when a finger lets go on the lobby's "yes" to quitting.
TEST_F(GameTable, NoGameIsOpenOnceTheAppHasEndedAndNoneCanBeEntered) {
  Driver& driver = Play();
  driver.Quit();
  EXPECT_EQ(OpenGame(), nullptr);
  EXPECT_THROW(EnterGame(driver, PlayableGames().front()), DriverError);
}

}  // namespace
}  // namespace zen
