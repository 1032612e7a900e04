#pragma once

#include <array>

#include "engine/canvas/box.h"
#include "engine/canvas/label.h"
#include "engine/canvas/pointer_handlers.h"
#include "games/sudoku/themes/surface.h"
#include "games/sudoku/views/block_colors.h"

namespace zen::Sudoku {

/// One cell on the screen. It answers the press, not the release, so that the board feels instant.
class Block : public Component, public PressHandler {
 public:
  void UpdateUI(const DataBlock& block, const BlockColors& colors);
  /// Hides the digit and the notes.
  void Cover(Color color);

  void AnimateCorrectSetNumber();
  void AnimateWrongSetNumber();
  /// The digit's hop as a wave passes.
  void AnimateWave();
  /// Lies between the background and the digit; transparent at rest.
  Graphic& Overlay() const { return *animBg_; }

  Signal<> Pressed;

 private:
  void Build(Node& node) override;
  void OnResized() override;
  void OnPointerDown(const PointerEvent&) override { Pressed.Raise(); }
  void UpdateHint(const Notes& notes, Color color);
  Label& AddNote(int digit);
  float NoteSize() const;

  Ref<Surface> bg_;
  Ref<Box> animBg_;
  Ref<Label> lbl_;
  /// Each is made when it is first needed.
  std::array<Ref<Label>, 9> hintLbl_;
};

/// Lays a node over one of `side` by `side` equal parts of its parent, counted in reading order.
Node& PlaceInSquare(Node& node, int index, int side);

}  // namespace zen::Sudoku
