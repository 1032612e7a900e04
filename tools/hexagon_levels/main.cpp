// Makes the shipped hexagon-blocks levels, three packs for each of the square, triangle and hexagon grids. The same
// seed gives the same levels; each level's version mark follows from its cells, so a level made anew with other cells
// is told apart from the old one, and its saved progress is dropped.

#include "../common/level_maker_main.h"
#include "level_maker.h"

int main(int argc, char** argv) {
  return zen::levels::RunLevelMaker(argc, argv, "Makes the hexagon-blocks levels.", "assets/Hexagon/LevelFiles",
                                    [](const std::string& folder, std::uint64_t seed) {
                                      return zen::levels::MakeHexLevels(zen::levels::HexPackPlans(), folder, seed);
                                    });
}
