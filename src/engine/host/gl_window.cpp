/*
 * Opens an SDL window with an OpenGL ES 3.0 context, or throws with SDL's error text. The members
 * are built in the order video, window, context and destroyed in reverse, so the context goes
 * before its window and SDL quits last. Hints are set before the video subsystem starts, and the
 * context's attributes before the window is created, because SDL reads them then.
 */
#include "engine/host/gl_window.h"

#include <algorithm>
#include <csignal>
#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/host/mesa.h"

namespace zen {
namespace {

[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

// The height is twice the width, so a width of 42% of the usable height leaves 16% free: 1000
// points give 420 by 840. If the bounds cannot be read, the zeroed rectangle gives 300 by 600.
PixelSize SizeForDisplay() {
  SDL_Rect usable{};
  SDL_GetDisplayUsableBounds(0, &usable);
  const int width = std::clamp(usable.h * 42 / 100, 300, 720);
  return {width, 2 * width};
}

}  // namespace

GlWindow::Video::Video(WindowKind kind) {
  SDL_ClearHints();
  if (kind == WindowKind::Offscreen) {
    // The override priority wins over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else {
    // SDL turns it into a quit event only if it is not ignored, as it is when a script starts us in the background.
    std::signal(SIGINT, SIG_DFL);
  }
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot reach the display");

  // Finding no display, SDL falls back on a window that nobody could see or close.
  const bool isUnseen = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
  // SDL_GetHint sees the environment too, so a driver that was asked for by name is accepted.
  // SDL_Quit is called by hand, as a destructor does not run when its constructor throws.
  if (isUnseen && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    SDL_Quit();
    throw std::runtime_error("Cannot open a window: there is no display");
  }
}

GlWindow::Video::~Video() { SDL_Quit(); }

GlWindow::GlWindow(WindowKind kind, const std::string& title, std::optional<PixelSize> size)
    : video_(kind), window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  const PixelSize points = size.value_or(SizeForDisplay());
  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, points.x, points.y,
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) Fail("Cannot open a window");
  context_.reset(SDL_GL_CreateContext(window_.get()));
  if (!context_) Fail("Cannot draw with OpenGL ES 3.0");
  KeepMesaLoaded();
}

}  // namespace zen
