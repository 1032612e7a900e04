#pragma once

#include "engine/graphics/renderer.h"
#include "engine/host/gl_window.h"

namespace zen {

/// Draws the frames of a draw list into bitmaps, with no display. Only one exists at a time.
class Offscreen {
 public:
  explicit Offscreen(const DrawList& list) : renderer_(list) {}

  Bitmap Capture() { return renderer_.Capture(); }
  const Renderer& GetRenderer() const { return renderer_; }

 private:
  GlWindow window_{WindowKind::Offscreen, "", PixelSize{1}};
  Renderer renderer_;
};

}  // namespace zen
