// Makes the shipped dot-connect levels, two packs to each of three bundles. The same seed gives the same levels; a
// level's id ends in a mark that follows from its cells and paths, so a level made anew is told apart from the old
// one, whose saved progress then stays unused.

#include "../common/level_maker_main.h"
#include "level_maker.h"

int main(int argc, char** argv) {
  return zen::levels::RunLevelMaker(argc, argv, "Makes the dot-connect levels.", "assets/dot_connect/levels",
                                    [](const std::string& folder, std::uint64_t seed) {
                                      return zen::levels::MakeDotLevels(zen::levels::DotPackPlans(), folder, seed);
                                    });
}
