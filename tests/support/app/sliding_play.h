#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "games/small/sliding/game_controller.h"
#include "support/app/small_game_test.h"

namespace zen::SlidingPuzzle {

/// A 4 × 4 board with the hole at the left of its last row, which a tap on 15 solves.
inline FieldState OneSlideLeft(int moves = 0, float time = 0) {
  auto state = FieldState::Solved(4);
  state.TryMoveTile(13);
  state.currentMoves = moves;
  state.currentTime = time;
  return state;
}

class SlidingPlay : public SmallGameTest<FieldState> {
 protected:
  explicit SlidingPlay(std::string game = "sliding") : SmallGameTest(std::move(game), "numslide_field_state_v2") {}

  static std::string NameOf(int number) { return fmt::format("Number_{}", number); }
  static Node& Face(int number) {
    return *GameController::Instance()->Board().GetNode().Find(NameOf(number))->Find("face");
  }

  void TapTile(int number) {
    Play().Tap(NameOf(number));
    Play().Wait(0.25s);
  }

  /// Chooses the size, passes the rules if they come, and waits out the shuffle.
  void Start(int size) {
    Press(fmt::format("size/{}", size));
    if (TopScreen() == "TutorialScreen") Press("play");
    for (int tries = 0; tries < 20 && !GameController::Instance()->IsPlaying(); ++tries) Play().Wait(0.25s);
  }

  /// The numbers as the player sees them, row by row.
  std::vector<int> Seen() {
    auto tiles = Play().Look().nodes;
    std::erase_if(tiles, [](const NodeView& node) { return !node.name.starts_with("Number_"); });
    std::ranges::sort(tiles, {}, [](const NodeView& node) { return std::pair(node.rect[1], node.rect[0]); });
    std::vector<int> numbers;
    for (const NodeView& tile : tiles) numbers.push_back(std::stoi(tile.name.substr(NameOf(0).size() - 1)));
    return numbers;
  }
};

class PicturePlay : public SlidingPlay {
 protected:
  PicturePlay() : SlidingPlay("sliding_picture") {}
};

}  // namespace zen::SlidingPuzzle
