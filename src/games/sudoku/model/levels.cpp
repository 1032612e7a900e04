/*
 * Serves levels out of text files with one fixed-length line per puzzle. `ProvideLevelResources`
 * registers a maker for each difficulty, and a later read of a level resource has `MakeLevelText`
 * cut out its line and print it as JSON, which `ParseLevel` turns into a checked board.
 * `ProvideLevelResources` must therefore run before levels are read this way. The last started
 * index of each difficulty is kept in the preferences.
 */
#include "games/sudoku/model/levels.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/core/runtime.h"
#include "engine/core/text.h"
#include "engine/core/waits.h"
#include "engine/system/preferences.h"
#include "engine/system/resources.h"
#include "games/sudoku/rules/sudoku_solver.h"
#include "platform/core/logs.h"
#include "platform/storage/vantor_json.h"

namespace zen::Sudoku {
namespace {

/// The puzzle with a dot for each empty cell, a blank, the solution, and the line's end.
constexpr std::size_t kSolutionStart = TotalBlocksCount + 1;
// 81 + 1 + 81 + 1 = 164 characters, with the solution starting at 82. Level n starts at n * 164,
// so a line of another length would shift all levels after it.
constexpr std::size_t kLineLength = kSolutionStart + TotalBlocksCount + 1;

std::string ResourcePrefix(GameDifficulty difficulty) { return EnumName(difficulty) + "/Level_"; }

std::string LastLoadedKey(GameDifficulty difficulty) { return "LastLoaded_" + EnumName(difficulty); }

std::optional<std::string> LevelText(LevelId level) {
  return Slot<Resources>().ReadJson(ResourcePrefix(level.difficulty) + std::to_string(level.index));
}

std::optional<std::string> MakeLevelText(GameDifficulty difficulty, std::string_view fileName) {
  const auto index = ParseNumber<int>(fileName.substr(0, fileName.find(".json")));
  const auto lines = Slot<Resources>().Read(fmt::format("sudoku/levels/{}.txt", EnumName(difficulty)));
  // The division counts whole lines: 328 characters hold levels 0 and 1, and index 2 gives no
  // text. `std::cmp_greater_equal` compares the signed index with the unsigned size without
  // converting either.
  if (!index || !lines || *index < 0 || std::cmp_greater_equal(*index, lines->size() / kLineLength)) return {};

  const auto line = std::string_view(*lines).substr(*index * kLineLength, kLineLength);
  Json blocks = Json::array();
  for (int cell = 0; cell < TotalBlocksCount; ++cell) {
    // The digit shown in the puzzle is not copied. A cell without a dot is merely locked, and
    // `Prepare` later fills it from its solution.
    blocks.push_back({{"e", line[cell] == '.'}, {"n", line[kSolutionStart + cell] - '0'}});
  }
  return PrintJson({{"blocks", std::move(blocks)}});
}

DataGame ParseLevel(std::string_view text) {
  auto board = Vantor::JSON::Deserialize<DataGame>(text);
  board.Prepare();
  // `Prepare` has to come first, since locked cells must already show their solutions to be well
  // formed. A board of 81 locked cells is refused because it leaves nothing to play.
  if (!board.IsWellFormed() || board.ReadOnlyCount() == TotalBlocksCount) throw std::runtime_error("it is no puzzle");
  return board;
}

}  // namespace

void ProvideLevelResources() {
  for (const GameDifficulty difficulty : kDifficulties) {
    Slot<Resources>().Provide(ResourcePrefix(difficulty), std::bind_front(MakeLevelText, difficulty));
  }
}

std::optional<DataGame> ReadLevel(LevelId level) {
  try {
    const auto text = LevelText(level);
    // Thrown inside the `try`, so a missing level and a malformed one end in the same log line and
    // the same empty result.
    if (!text) throw std::runtime_error("it is missing");
    return ParseLevel(*text);
  } catch (const std::exception& error) {
    Logs::Error("Can not read {} Level {}: {}", EnumName(level.difficulty), level.index, error.what());
    return std::nullopt;
  }
}

LevelId LastLoadedLevel(GameDifficulty difficulty) {
  return {difficulty, Slot<Preferences>().GetInt(LastLoadedKey(difficulty), -1)};
}

void SetLastLoadedLevel(LevelId level) { Slot<Preferences>().SetInt(LastLoadedKey(level.difficulty), level.index); }

Task<> SudokuSolver::SolveAllAsync() {
  for (const GameDifficulty difficulty : kDifficulties) {
    for (int index = 0; index < LevelsInfo::LevelCount(difficulty); ++index) {
      const auto text = LevelText({difficulty, index});
      if (!text) continue;
      if (!CanSolve(ParseLevel(*text))) Logs::Error("Failed to solve {}: {}", EnumName(difficulty), index);
      Logs::Warning("Solved: {}: {}", EnumName(difficulty), index);
      co_await RealDelay(1ms);
    }
  }
}

}  // namespace zen::Sudoku
