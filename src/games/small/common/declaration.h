#pragma once

#include "shell/subgame_declaration.h"
#include "ui/style/palette.h"

namespace zen::Small {

/// Completes a declaration with the pictures that bear the game's name and the colours of its palette.
inline SubgameDeclaration WithTile(const style::Palette& palette, SubgameDeclaration game) {
  game.PreviewSpriteSmall = "art/tiles/" + game.Name + ".svg";
  game.PreviewSpriteLarge = "art/tiles/" + game.Name + "_large.svg";
  game.RibbonBaseColor = palette.accent;
  game.RibbonHighlightColor = palette.highlight;
  return game;
}

}  // namespace zen::Small
