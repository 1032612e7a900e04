/*
 * Turns gestures into pointer and key events, each followed by a frame so that the app handles it
 * before the next one. Taps by name look the node up and aim at its centre; flicks and drags share
 * Stroke and differ in how they end.
 */
#include "support/engine/gestures.h"

#include <utility>

#include <fmt/format.h>

#include "engine/canvas/input.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/painter.h"
#include "engine/core/frame_loop.h"
#include "engine/core/runtime.h"

namespace zen::gestures {
namespace {

constexpr int kRestFrames = 10;

void RunFrame() { Slot<FrameLoop>().RunFrame(); }

Node* FindVisible(std::string_view nameOrText) {
  Node* topmost = nullptr;
  for (const VisibleNode& visible : VisibleNodes()) {
    // Matches the whole name or text. The last match wins, which relies on the nodes being listed
    // from back to front.
    if (visible.node->Name() == nameOrText || visible.text == nameOrText) topmost = visible.node;
  }
  return topmost;
}

void Stroke(Vec2 from, Vec2 to, int frames) {
  Press(from);
  // Counts from 1 because Press has already used `from`. Four frames go to 0.25, 0.5, 0.75 and
  // exactly 1; with none, the finger never leaves `from`.
  for (int frame = 1; frame <= frames; ++frame) {
    MoveTo(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
  }
}

}  // namespace

Vec2 CenterOf(const Node& node) {
  ForceLayout();
  return node.WorldRect().Center();
}

Node& Visible(std::string_view nameOrText) {
  if (Node* node = FindVisible(nameOrText)) return *node;
  throw MissingObjectError(fmt::format("Nothing visible is called or says '{}'", nameOrText));
}

bool IsVisible(std::string_view nameOrText) { return FindVisible(nameOrText) != nullptr; }

void Press(Vec2 point, int id) {
  Slot<Input>().PointerDown(id, point);
  RunFrame();
}

void MoveTo(Vec2 point, int id) {
  Slot<Input>().PointerMove(id, point);
  RunFrame();
}

void Release(int id) {
  Slot<Input>().PointerUp(id);
  RunFrame();
}

void RollWheel(Vec2 point, Vec2 notches) {
  // The wheel event carries no point, so the pointer has to be there first.
  Slot<Input>().PointerMove(0, point);
  Slot<Input>().Wheel(notches);
  RunFrame();
}

void PressKey(Key key) {
  Slot<Input>().PressKey(key);
  RunFrame();
}

void Type(std::string text) {
  Slot<Input>().Type(std::move(text));
  RunFrame();
}

void Tap(Vec2 point) {
  Press(point);
  Release();
}

void Tap(const Node& node) { Tap(CenterOf(node)); }

void Tap(std::string_view nameOrText) { Tap(Visible(nameOrText)); }

void Flick(Vec2 from, Vec2 to, int frames) {
  Stroke(from, to, frames);
  Release();
}

// Takes 22 frames: one to press, ten to move, ten at rest and one to release.
void Drag(Vec2 from, Vec2 to) {
  Stroke(from, to, 10);
  for (int frame = 0; frame < kRestFrames; ++frame) RunFrame();
  Release();
}

}  // namespace zen::gestures
