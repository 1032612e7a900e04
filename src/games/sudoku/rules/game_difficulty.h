/*
 * Defines the difficulties and the tables that go with them. The enum's number serves as the index
 * into the level and given counts, so names, lists and tables must all keep the enum's order.
 */
#pragma once

#include <array>
#include <cstddef>

namespace zen::Sudoku {

/// Stored as its number; its name stands in level paths, preference keys and analytics.
enum class GameDifficulty { Easy, Medium, Hard, Expert };
constexpr auto EnumNames(GameDifficulty) { return std::array{"Easy", "Medium", "Hard", "Expert"}; }

inline constexpr std::array kDifficulties{GameDifficulty::Easy, GameDifficulty::Medium, GameDifficulty::Hard,
                                          GameDifficulty::Expert};

/// A stored number may be none of the four.
constexpr bool IsKnown(GameDifficulty difficulty) {
  // For example, a stored 4 cast to the enum is a legal value but not a known one.
  return difficulty >= GameDifficulty::Easy && difficulty <= GameDifficulty::Expert;
}

namespace LevelsInfo {

inline constexpr int TotalEasyLevel = 1092, TotalMediumLevel = 844, TotalHardLevel = 706, TotalExpertLevel = 1050;
inline constexpr std::array TotalLevels{TotalEasyLevel, TotalMediumLevel, TotalHardLevel, TotalExpertLevel};

inline constexpr int ReadOnlyBlocksEasy = 38, ReadOnlyBlocksMedium = 30, ReadOnlyBlocksHard = 25,
                     ReadOnlyBlocksExpert = 23;
inline constexpr std::array ReadOnlyBlocks{ReadOnlyBlocksEasy, ReadOnlyBlocksMedium, ReadOnlyBlocksHard,
                                           ReadOnlyBlocksExpert};

// `at` throws `std::out_of_range` for an unknown difficulty, so `LevelId::Exists` tests `IsKnown`
// before calling this.
constexpr int LevelCount(GameDifficulty difficulty) { return TotalLevels.at(static_cast<std::size_t>(difficulty)); }

constexpr int GivenCount(GameDifficulty difficulty) {
  // Unlike `LevelCount`, this takes an unknown difficulty and answers with the count for easy, 38.
  return IsKnown(difficulty) ? ReadOnlyBlocks[static_cast<std::size_t>(difficulty)] : ReadOnlyBlocksEasy;
}

}  // namespace LevelsInfo
}  // namespace zen::Sudoku
