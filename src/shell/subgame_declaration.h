#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/node.h"
#include "ui/style/palette.h"

namespace zen {

/// All that the app knows of a game.
struct SubgameDeclaration {
  /// What its tile says: a word or two that a small tile holds at its full size.
  std::string Title;
  /// Its folder of saves, the prefix of its preferences and its key in the remote tables. It must never change.
  std::string Name;
  std::string SceneName;
  bool IsPremium = false;
  /// Picture resources: the one fills a small tile's window, the other stands on `RibbonBaseColor`.
  std::string PreviewSpriteSmall, PreviewSpriteLarge;
  Color RibbonBaseColor, RibbonHighlightColor;
  Template BuildScene;
};

/// Completes a declaration with the tile's pictures, which bear the game's name, and the colours of its palette.
inline SubgameDeclaration WithTile(const style::Palette& palette, SubgameDeclaration game) {
  game.PreviewSpriteSmall = "art/tiles/" + game.Name + ".svg";
  game.PreviewSpriteLarge = "art/tiles/" + game.Name + "_large.svg";
  game.RibbonBaseColor = palette.accent;
  game.RibbonHighlightColor = palette.highlight;
  return game;
}

}  // namespace zen
