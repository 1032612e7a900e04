#include "app/contents.h"

#include <vector>

#include "ads/manager/ad_manager.h"
#include "ads/push/push_notifications_interface.h"
#include "games/block_puzzle/block_puzzle_scene.h"
#include "games/levelpack/block_escape/block_escape_scene.h"
#include "games/levelpack/dot_connect/dot_connect_scene.h"
#include "games/levelpack/hexagon_blocks/hexagon_blocks_scene.h"
#include "games/levelpack/rolling_balls/rolling_balls_scene.h"
#include "games/small/hue/hue_scene.h"
#include "games/small/sliding/sliding_scene.h"
#include "games/small/twenty48/twenty48_scene.h"
#include "games/sudoku/sudoku_scene.h"
#include "shell/lobby/lobby_scene.h"
#include "standins/stand_ins.h"

namespace zen {
namespace {

/// Which of them the lobby offers, and in what order, is up to the remote value "lobby_config".
std::vector<SubgameDeclaration> Games() {
  // One family may give several entries: the sliding puzzle gives two and the hexagon blocks
  // three, each with its own declaration. A new game needs an entry here to be passed to
  // RegisterScenes.
  return {
      Sudoku::Declaration(),                  // sudoku
      Twenty48::Declaration(),                // 2048
      SlidingPuzzle::Declaration(),           // sliding
      SlidingPuzzle::PictureDeclaration(),    // sliding_picture
      HuePuzzle::Declaration(),               // hue
      BlockPuzzle::Declaration(),             // block_puzzle
      block_escape::Declaration(),            // block_escape
      dot_connect::Declaration(),             // dot_connect
      hexagon_blocks::SquareDeclaration(),    // hexagon_square
      hexagon_blocks::TriangleDeclaration(),  // hexagon_triangle
      hexagon_blocks::HexagonDeclaration(),   // hexagon_hexagon
      rolling_balls::Declaration(),           // rolling_balls
  };
}

}  // namespace

void InstallContents() {
  InstallStandIns();
  AdManager::InstallHooks();
  // Only stores the function. Push notifications are initialised when the hook is called, not
  // during installation.
  SDK::Hooks().StartPushNotifications = [] { SDK::PushNotifications().Init(); };

  RegisterScenes(Games());
}

}  // namespace zen
