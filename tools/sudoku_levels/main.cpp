// Makes the sudoku levels. The same seed gives the same levels; daily challenges pick theirs by number, so the shipped
// ones must not change.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <optional>
#include <string>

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
  Skill skill;
};

constexpr Difficulty kDifficulties[] = {
    {"Easy", 1092, 38, Skill::Singles},
    {"Medium", 844, 30, Skill::Singles},
    {"Hard", 706, 25, Skill::Pairs},
    {"Expert", 1050, 23, Skill::Patterns},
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

std::string MakeLevel(const Difficulty& difficulty, Random& random) {
  while (true) {
    const Grid solution = RandomSolution(random);
    const auto puzzle = Dig(solution, difficulty.givens, random);
    if (puzzle && Grade(*puzzle) == difficulty.skill) return Text(*puzzle) + ' ' + Text(solution);
  }
}

bool WriteLevels(const Difficulty& difficulty, const std::filesystem::path& folder, Random& random) {
  const auto path = folder / fmt::format("{}.txt", difficulty.name);
  std::ofstream file(path);
  for (int level = 1; level <= difficulty.levels && file; ++level) {
    file << MakeLevel(difficulty, random) << '\n';
    fmt::print(stderr, "\r{}: {} of {}", difficulty.name, level, difficulty.levels);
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
  CLI::App program("Makes the sudoku levels.");
  program.add_option("folder", folder, "Where the four files go")->required()->check(CLI::ExistingDirectory);
  program.add_option("--seed", seed, "The shipped levels come from seed 1");
  CLI11_PARSE(program, argc, argv);

  zen::Random random(seed);
  for (const auto& difficulty : zen::levels::kDifficulties) {
    if (!zen::levels::WriteLevels(difficulty, folder, random)) return 1;
  }
}
