#pragma once

#include "engine/canvas/box.h"
#include "engine/canvas/pointer_handlers.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace zen::block_escape {

/// Lets a touch on a block or a cell be found, and hands it on to the board beneath.
class BoardTouch : public Component, public PointerTarget {};

/// The view of one block: a rounded face in the block's colour, and the arrow of a hint.
class Block : public Component {
 public:
  Box* Background() const { return bkgImage_.Get(); }
  Node* HintArrow() const { return hintDirArrow_.Get(); }

  void Setup(Color color);
  /// 0 right, 1 up, 2 left, 3 down.
  void ShowHintArrow(int direction);
  void HideHintArrow();

 protected:
  void Build(Node& root) override;

 private:
  Ref<Box> bkgImage_;
  Ref<Node> hintDirArrow_;
};

}  // namespace zen::block_escape
