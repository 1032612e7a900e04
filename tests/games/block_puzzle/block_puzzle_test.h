#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "shell/storage/zentile_simple_storage.h"
#include "support/platform/platform_test.h"

namespace zen::BlockPuzzle {

/// The block puzzle's files and remote values on a fresh engine.
class BlockPuzzleTest : public PlatformTest {
 protected:
  BlockPuzzleTest() { ZentileSimpleStorage::Instance().SetPrefix("block_puzzle"); }

  /// A classic game of three difficulties that deals only `shape`, with the scores of the shipped game.
  static std::string OnlyFigure(std::string_view shape, std::string_view more = "") {
    const std::string set = fmt::format(R"([{{"from": 0, "set": {{"Figures": [{{"Name": "only", "Value": "{}",
                                        "Frequency": 1}}]}}}}])",
                                        shape);
    return fmt::format(R"({{"dynamic_config": [{{"difficulty": 1, "figures_sets": {0}}},
                            {{"difficulty": 2, "figures_sets": {0}}}, {{"difficulty": 3, "figures_sets": {0}}}],
                            "daily_challenge": {{"figures_sets": {0}}}{1}}})",
                       set, more);
  }
};

}  // namespace zen::BlockPuzzle

#include <functional>
#include <memory>
#include <vector>

#include "games/block_puzzle/rules/blocks_game.h"

namespace zen::BlockPuzzle {

/// What a game told its view and its screen.
class RecordingHost : public IBlocksGameHost {
 public:
  bool IsTutorialEnabled() const override { return tutorial; }
  void OnScore(const GameLogic::ScoreChanging& score, glm::vec2 /*at*/) override { scores.push_back(score); }
  void OnCue(Cue cue) override { cues.push_back(cue); }
  void OnGameOver(const GameLogic::GameFinalResult& result) override { ended.push_back(result); }
  void OnGameContinued() override { ++continued; }
  void OnClassicGameFinished() override { ++classicFinished; }
  void CheckBestScore(std::int64_t score) override { bestScoresChecked.push_back(score); }

  bool tutorial = false;
  std::vector<GameLogic::ScoreChanging> scores;
  std::vector<Cue> cues;
  std::vector<GameLogic::GameFinalResult> ended;
  std::vector<std::int64_t> bestScoresChecked;
  int continued = 0, classicFinished = 0;
};

/// Games on a 9 × 9 board with regions.
class BlocksGameTest : public BlockPuzzleTest {
 protected:
  /// The saved text of a board whose bricks are where `brick` says.
  static std::string Field(const std::function<bool(Cell)>& brick) {
    std::string field(81, '0');
    for (int x = 0; x < 9; ++x) {
      for (int y = 0; y < 9; ++y) field[x + 9 * (8 - y)] = brick({x, y}) ? '1' : '0';
    }
    return field;
  }

  /// Stores a classic game in progress.
  void Store(std::string field, std::vector<std::string> shapes, std::vector<MarkPoint> marks = {}) {
    auto state = std::make_shared<GameStateBlocks>();
    state->field = std::move(field);
    for (const std::string& shape : shapes) state->figures.push_back(FigureItem{.Name = "only", .Value = shape});
    state->Marks = std::move(marks);
    saves_->CurrentGameState.Save(state);
  }

  BlocksGame& Start(GameIntent intent = {}) {
    game_ = std::make_unique<BlocksGame>(BlocksGame::Board{}, *saves_, host_, std::move(intent));
    game_->PrepareGame();
    return *game_;
  }

  /// Drops a slot's figure with its lower-left brick at the cell.
  bool Drop(int slot, Cell at) {
    return game_->OnFigurePlaced(slot, game_->GetPlaceFigure(game_->GetFigureItem(slot), at.x, at.y), glm::vec2(at));
  }

  int Bricks() const {
    int count = 0;
    for (int x = 0; x < 9; ++x) {
      for (int y = 0; y < 9; ++y) count += game_->BrickAt({x, y}) ? 1 : 0;
    }
    return count;
  }

  std::unique_ptr<SavesManager> saves_ = std::make_unique<SavesManager>();
  RecordingHost host_;
  std::unique_ptr<BlocksGame> game_;
};

}  // namespace zen::BlockPuzzle
