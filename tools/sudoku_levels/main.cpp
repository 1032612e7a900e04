// Makes the sudoku levels. The same seed gives the same levels; daily challenges pick theirs by number, so the shipped
// ones change only when a difficulty is made anew on purpose.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "grader.h"
#include "search.h"

namespace zen::levels {
namespace {

struct Difficulty {
  const char* name;
  int levels;
  int givens;
  /// What a level may need at least and at most.
  Skill least, most;
  /// When not 0, every so many levels need the most, from the last of the first so many on, and the others the least.
  int mostEvery;
  /// Where its draws begin in the stream of the seed, so that one difficulty can be made anew without changing the
  /// others. Easy, Hard and Expert begin where they did when all four were made in one stream; Medium, made anew,
  /// far beyond them all.
  std::uint64_t firstDraw;

  bool Takes(int level, Skill skill) const {
    if (mostEvery == 0) return least <= skill && skill <= most;
    return skill == (level % mostEvery == mostEvery - 1 ? most : least);
  }
};

constexpr Difficulty kDifficulties[] = {
    {"Easy", 1092, 38, Skill::HiddenSingles, Skill::Singles, 0, 0},
    {"Medium", 844, 30, Skill::Singles, Skill::LockedCandidates, 3, std::uint64_t{1} << 40},
    {"Hard", 706, 25, Skill::LockedCandidates, Skill::Pairs, 0, 232512},
    {"Expert", 1050, 23, Skill::Patterns, Skill::Patterns, 0, 820848},
};

/// Empties cells in a random order while the solution stays the only one. Fails when that ends above `givens`.
std::optional<Grid> Dig(Grid grid, int givens, Random& random) {
  std::array<int, kCells> order{};
  std::iota(order.begin(), order.end(), 0);
  random.Shuffle(order);
  int left = kCells;
  for (const int cell : order) {
    const int digit = std::exchange(grid[cell], 0);
    if (!HasOneSolution(grid)) {
      grid[cell] = digit;
    } else if (--left == givens) {
      return grid;
    }
  }
  return std::nullopt;
}

std::string Text(const Grid& grid) {
  std::string text;
  for (const int digit : grid) text += ".123456789"[digit];
  return text;
}

std::string MakeLevel(const Difficulty& difficulty, int level, Random& random) {
  while (true) {
    const Grid solution = RandomSolution(random);
    const auto puzzle = Dig(solution, difficulty.givens, random);
    if (puzzle && difficulty.Takes(level, Grade(*puzzle))) return Text(*puzzle) + ' ' + Text(solution);
  }
}

bool WriteLevels(const Difficulty& difficulty, const std::filesystem::path& folder, int seed) {
  Random random(seed);
  random.Skip(difficulty.firstDraw);
  const auto path = folder / fmt::format("{}.txt", difficulty.name);
  std::ofstream file(path);
  for (int level = 0; level < difficulty.levels && file; ++level) {
    file << MakeLevel(difficulty, level, random) << '\n';
    fmt::print(stderr, "\r{}: {} of {}", difficulty.name, level + 1, difficulty.levels);
  }
  const bool written = static_cast<bool>(file.flush());
  fmt::print(stderr, "{}\n", written ? "" : "Cannot write " + path.string());
  return written;
}

}  // namespace
}  // namespace zen::levels

int main(int argc, char** argv) {
  std::string folder;
  int seed = 1;
  std::vector<std::string> only;
  CLI::App program("Makes the sudoku levels.");
  program.add_option("folder", folder, "Where the four files go")->required()->check(CLI::ExistingDirectory);
  program.add_option("--seed", seed, "The shipped levels come from seed 1");
  program.add_option("--only", only, "Makes only the difficulties of these names");
  CLI11_PARSE(program, argc, argv);

  for (const auto& difficulty : zen::levels::kDifficulties) {
    if (!only.empty() && std::ranges::count(only, difficulty.name) == 0) continue;
    if (!zen::levels::WriteLevels(difficulty, folder, seed)) return 1;
  }
}
