#pragma once

#include "engine/graphics/draw_list.h"

namespace zen {

/// What a window shows of the running engine: it gives the stage its size, and keeps a draw list up to date with it.
class Display {
 public:
  /// The sizes that may be asked for, in pixels.
  static constexpr int kMinSide = 64, kMaxSide = 4096;
  static bool CanBe(PixelSize size);

  explicit Display(PixelSize size) { Resize(size); }

  PixelSize Size() const { return size_; }
  void Resize(PixelSize size);
  /// From pixels counted from the top left, to world space; and back.
  Vec2 Flip(Vec2 point) const { return {point.x, static_cast<float>(size_.y) - point.y}; }

  /// After a frame: fills the list anew if anything looks different, and tells whether it did.
  bool Refresh();
  const DrawList& List() const { return list_; }

 private:
  PixelSize size_{0};
  DrawList list_;
};

}  // namespace zen
