#pragma once

#include "engine/animation/ease.h"
#include "engine/core/clock.h"
#include "engine/scene/node.h"

namespace zen::style {

/// How long things take, and how they ease. Screens and games take their motion from here.
struct Motion {
  static constexpr Seconds kScreenOpening = 240ms;
  // Under two polls of the stack, which keeps input blocked until it sees the end.
  static constexpr Seconds kScreenClosing = 180ms;
  static constexpr Ease kScreenEase = Ease::OutCubic;
  /// A piece that slides from one cell to the next.
  static constexpr Seconds kPieceMove = 110ms;
  static constexpr Ease kPieceEase = Ease::OutQuad;
};

/// Gives a screen the standard open and close animation: one screen gives way to the other. Opening, its paper covers
/// what lies below, then `content` fades in and glides into place; closing runs the other way. `Page` and
/// `PopupFrame` do this themselves.
void AnimateAsPage(Node& root, Node& content);
/// The same, while `card` swells into place over a scrim that fades with it.
void AnimateAsPopup(Node& root, Node& card);

/// Throws confetti over everything else under `root`.
void Celebrate(Node& root);
/// Draws the eye to a pill button: a soft ring of the highlight swells around it and fades, three times. Played again,
/// it starts over.
void Glow(Node& button);

}  // namespace zen::style
