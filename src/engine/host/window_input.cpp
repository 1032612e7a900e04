/*
 * Turns SDL events into calls on the engine's `Input`, converting mouse and finger positions to
 * world space through `Display`. The mouse has pointer id 0, and so does the first finger, so
 * mouse movement is passed over while a finger is down.
 */
#include "engine/host/window_input.h"

#include <algorithm>
#include <optional>

#include <SDL.h>

#include "engine/canvas/input.h"
#include "engine/core/runtime.h"
#include "engine/host/display.h"
#include "engine/host/gl_window.h"

namespace zen {
namespace {

constexpr int kMouse = 0;

// Backspace comes before the repeat check, so holding it down goes on giving presses; the other
// keys count once until released.
std::optional<Key> KeyOf(const SDL_KeyboardEvent& event) {
  const SDL_Keycode code = event.keysym.sym;
  if (code == SDLK_BACKSPACE) return Key::Backspace;
  if (event.repeat) return std::nullopt;
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) return Key::Back;
  if (code == SDLK_RETURN || code == SDLK_KP_ENTER) return Key::Enter;
  if (code == SDLK_SPACE) return Key::Space;
  // SDL's codes for letters are the lowercase ASCII characters, so the cast is exact.
  if (code >= SDLK_a && code <= SDLK_z) return LetterKey(static_cast<char>(code));
  return std::nullopt;
}

}  // namespace

void WindowInput::Handle(const SDL_Event& event) {
  auto& input = Slot<Input>();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT)
        input.PointerDown(kMouse, MouseToWorld(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.PointerUp(kMouse);
      break;
    case SDL_MOUSEMOTION:
      if (fingers_.empty()) input.PointerMove(kMouse, MouseToWorld(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      input.Wheel({event.wheel.preciseX, event.wheel.preciseY});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(event.tfinger);
      break;
    case SDL_KEYDOWN:
      if (const std::optional<Key> key = KeyOf(event.key)) input.PressKey(*key);
      break;
    case SDL_TEXTINPUT:
      input.Type(event.text.text);
      break;
    default:
      break;
  }
}

void WindowInput::HandleFinger(const SDL_TouchFingerEvent& finger) {
  auto& input = Slot<Input>();
  // Finger positions are fractions of the window: 0.25 across 800 pixels is 200.
  const Vec2 position = display_.Flip(Vec2{finger.x, finger.y} * Vec2(display_.Size()));
  if (finger.type == SDL_FINGERDOWN) {
    // With ids 0 and 2 held, the next finger gets 1.
    int id = 0;
    while (std::ranges::any_of(fingers_, [id](const auto& held) { return held.second == id; })) ++id;
    input.PointerDown(fingers_[finger.fingerId] = id, position);
    return;
  }
  const auto held = fingers_.find(finger.fingerId);
  // A finger whose press was not handled here has no id, so its movement and release are dropped.
  if (held == fingers_.end()) return;
  if (finger.type == SDL_FINGERMOTION) return input.PointerMove(held->second, position);
  input.PointerUp(held->second);
  fingers_.erase(held);
}

Vec2 WindowInput::MouseToWorld(int x, int y) const {
  glm::ivec2 points{1};
  SDL_GetWindowSize(window_.Handle(), &points.x, &points.y);
  // The half aims at the middle of a point: in a window 400 points and 800 pixels wide, x = 10
  // gives 10.5 * 800 / 400 = 21.
  return display_.Flip((Vec2(x, y) + 0.5f) * Vec2(display_.Size()) / Vec2(points));
}

}  // namespace zen
