#include "engine/host/window_input.h"

#include <SDL.h>

#include "engine/canvas/input.h"
#include "engine/host/display.h"
#include "engine/host/gl_window.h"
#include "support/engine/engine_test.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::Field;

/// A high-density window: two pixels to a point.
class WindowInputTest : public EngineTest {
 protected:
  void Send(const SDL_Event& event) {
    input_.Handle(event);
    RunFrames();
  }

  GlWindow window_{WindowKind::Offscreen, "", PixelSize{100, 200}};
  Display display_{{200, 400}};
  WindowInput input_{window_, display_};
};

TEST_F(WindowInputTest, TheLeftButtonIsTouchZeroInPixelsFromTheBottom) {
  Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 50, .y = 50}});
  EXPECT_FALSE(Slot<Input>().IsPointerHeld());

  Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20}});
  EXPECT_THAT(Slot<Input>().Touches(), ElementsAre(Field(&Touch::id, 0)));
  EXPECT_EQ(Slot<Input>().PointerPosition(), Vec2(21, 359));

  Send({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT}});
  EXPECT_TRUE(Slot<Input>().WasPointerReleased());
}

TEST_F(WindowInputTest, EachFingerTakesTheLowestFreeId) {
  Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 70}});
  Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 71}});
  Send({.tfinger = {.type = SDL_FINGERUP, .fingerId = 70}});
  Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 72, .x = 0.5f, .y = 0.25f}});
  ASSERT_THAT(Slot<Input>().Touches(), ElementsAre(Field(&Touch::id, 1), Field(&Touch::id, 0)));
  EXPECT_EQ(Slot<Input>().Touches()[1].position, Vec2(100, 300));
}

TEST_F(WindowInputTest, EscapeIsTheBackKeyAndDoesNotRepeat) {
  Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
  EXPECT_TRUE(Slot<Input>().WasKeyPressed(Key::Back));
  Send({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}});
  EXPECT_FALSE(Slot<Input>().WasKeyPressed(Key::Back));
}

}  // namespace
}  // namespace zen
