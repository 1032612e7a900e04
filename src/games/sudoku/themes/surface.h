#pragma once

#include "engine/canvas/box.h"
#include "engine/graphics/picture.h"
#include "games/sudoku/themes/theme.h"

namespace zen::Sudoku {

/// A box with a theme's material over its colour.
class Surface : public Box {
 public:
  using Box::Box;

  void SetFinish(Color color, Material material);
  void Draw(DrawList& list) const override { DrawPatch(list, GetNode().LocalRect()); }

 protected:
  void DrawPatch(DrawList& list, const Rect& rect) const;

 private:
  Picture material_;
};

}  // namespace zen::Sudoku
