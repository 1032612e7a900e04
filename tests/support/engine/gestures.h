#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/keyboard_focus.h"
#include "engine/scene/node.h"

/// A player's hands, for any test with a running engine. Everything goes through `Input`, hit-testing and frames.
/// Points are window pixels from the bottom left.
namespace zen::gestures {

/// Lays the stage out first.
Vec2 CenterOf(const Node& node);
/// The topmost visible node of that name or text. Throws when there is none.
Node& Visible(std::string_view nameOrText);
bool IsVisible(std::string_view nameOrText);

// Each of these takes one frame.
void Press(Vec2 point, int id = 0);
void MoveTo(Vec2 point, int id = 0);
void Release(int id = 0);
void RollWheel(Vec2 point, Vec2 notches);
void PressKey(Key key);
void Type(std::string text);

void Tap(Vec2 point);
void Tap(const Node& node);
void Tap(std::string_view nameOrText);
/// Presses, moves over that many frames, and releases in motion.
void Flick(Vec2 from, Vec2 to, int frames = 10);
/// The same, but the finger comes to rest before it lifts.
void Drag(Vec2 from, Vec2 to);

}  // namespace zen::gestures
