#pragma once

#include <chrono>
#include <optional>

#include "engine/graphics/renderer.h"
#include "engine/host/display.h"
#include "engine/host/gl_window.h"
#include "engine/host/window_input.h"

struct SDL_WindowEvent;

namespace zen {

/// Gives the running engine a window, the sound device and the desktop's services, and runs its frames in real time.
class DesktopHost {
 public:
  /// Throws, with one line for the user, when no window can be opened.
  DesktopHost(std::optional<PixelSize> size, const Picture& icon);
  ~DesktopHost();

  /// Returns after the quit steps: when the window is closed, on SIGTERM or SIGINT, or when the app asks.
  void Run();

 private:
  using Time = std::chrono::steady_clock::time_point;

  Time NextFrameTime() const;
  void WaitForNextFrame();
  void Handle(const SDL_Event& event);
  void Handle(const SDL_WindowEvent& event);
  void RunFrame();

  GlWindow window_;
  Display display_;
  Renderer renderer_{display_.List()};
  WindowInput input_{window_, display_};

  Time lastFrame_, lastActivity_;
  /// The window has lost what it showed.
  bool exposed_ = false;
};

}  // namespace zen
