/*
 * Copies each figure's text out of the set, so the result does not depend on the set's lifetime.
 */
#include "games/block_puzzle/rules/setting_assets.h"

namespace zen::BlockPuzzle {

std::vector<std::string> FiguresSetConfig::ShapeTexts() const {
  std::vector<std::string> shapes;
  for (const FiguresSet::Figure& figure : Value.Figures) shapes.push_back(figure.Value);
  return shapes;
}

}  // namespace zen::BlockPuzzle
