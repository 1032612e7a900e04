// Makes the shipped dot-connect levels, two packs to each of three bundles. The same seed gives the same levels; a
// level's id ends in a mark that follows from its cells and paths, so a level made anew is told apart from the old
// one, whose saved progress then stays unused.

#include <CLI/CLI.hpp>

#include "level_maker.h"

int main(int argc, char** argv) {
  std::string folder = "assets/dot_connect/levels";
  std::uint64_t seed = 1;
  CLI::App program("Makes the dot-connect levels.");
  program.add_option("--folder", folder, "Where the packs' folders go");
  program.add_option("--seed", seed, "The shipped levels come from seed 1");
  CLI11_PARSE(program, argc, argv);
  return zen::levels::MakeDotLevels(zen::levels::DotPackPlans(), folder, seed) ? 0 : 1;
}
