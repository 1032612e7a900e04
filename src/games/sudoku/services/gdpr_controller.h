#pragma once

#include "engine/scene/node.h"
#include "engine/scene/routine.h"

namespace zen::Sudoku {

/// Keeps the consent popup hidden until the platform knows that the player's consent is needed and missing.
class GDPRController : public Component {
 public:
  explicit GDPRController(Node& popup) : popup_(popup) {}

 private:
  void Build(Node&) override { popup_->SetActive(false); }
  void OnStart() override { ShowPopupWhenNeeded(); }
  Routine ShowPopupWhenNeeded();

  Ref<Node> popup_;
};

}  // namespace zen::Sudoku
