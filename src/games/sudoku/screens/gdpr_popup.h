#pragma once

#include "engine/canvas/label.h"
#include "engine/scene/node.h"

namespace zen::Sudoku {

/// Sudoku's consent notice. It is no screen: it builds itself over its whole node, which the consent controller
/// switches on and the player's consent switches off.
class GDPRPopup : public Component {
 public:
  void ContinueButtonClicked();

 private:
  void Build(Node& root) override;
  void OnEnable() override;

  Ref<Label> text_;
};

}  // namespace zen::Sudoku
