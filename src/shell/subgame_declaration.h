#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/node.h"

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

}  // namespace zen
