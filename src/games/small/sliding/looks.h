#pragma once

#include <optional>

#include "games/small/sliding/rules/color_gradient_pair.h"
#include "games/small/sliding/views/board_look.h"

/// What the tiles of the open game show, by the scene's settings and the player's preferences.
namespace zen::SlidingPuzzle::Looks {

bool IsPictureMode();
/// Never in picture mode.
bool UseColorSlide();
void SetUseColorSlide(bool use);

/// Draws a picture or a pair of colours, and remembers it.
void ChooseForNewGame();
/// The remembered one, or else the first.
std::optional<ColorGradientPair> GetColorPair();
/// The remembered one; empty when the scene has none of that name.
Picture GetPicture();

BoardLook ForBoard(int size);
/// The same with a picture that does not depend on the game, for the rules.
BoardLook ForSample(int size);

}  // namespace zen::SlidingPuzzle::Looks
