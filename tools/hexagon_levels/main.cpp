// Makes the shipped hexagon-blocks levels, three packs for each of the square, triangle and hexagon grids. The same
// seed gives the same levels; each level's version mark follows from its cells, so a level made anew with other cells
// is told apart from the old one, and its saved progress is dropped.

#include <CLI/CLI.hpp>

#include "level_maker.h"

int main(int argc, char** argv) {
  std::string folder = "assets/Hexagon/LevelFiles";
  std::uint64_t seed = 1;
  CLI::App program("Makes the hexagon-blocks levels.");
  program.add_option("--folder", folder, "Where the packs' folders go");
  program.add_option("--seed", seed, "The shipped levels come from seed 1");
  CLI11_PARSE(program, argc, argv);
  return zen::levels::MakeHexLevels(zen::levels::HexPackPlans(), folder, seed) ? 0 : 1;
}
