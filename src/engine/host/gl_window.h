#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/bitmap.h"

struct SDL_Window;

namespace zen {

enum class WindowKind { OnScreen, Offscreen };

/// A window whose OpenGL ES 3.0 context is current for as long as it lives. An offscreen one needs no display.
class GlWindow {
 public:
  /// Without a size, it has a phone's proportions and suits the display.
  /// Throws, with one line for the user, when there is no display or no such context.
  GlWindow(WindowKind kind, const std::string& title, std::optional<PixelSize> size);

  SDL_Window* Handle() const { return window_.get(); }

 private:
  struct Video {
    explicit Video(WindowKind kind);
    ~Video();
  };

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace zen
