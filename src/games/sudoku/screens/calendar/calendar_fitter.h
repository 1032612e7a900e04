#pragma once

#include "engine/scene/node.h"
#include "ui/geometry/screen_manager.h"

namespace zen::Sudoku {

/// Anchors its node to one part of its parent in portrait, and to another in landscape.
class CalendarFitter : public Component {
 public:
  CalendarFitter(Rect portraitAnchors, Rect landscapeAnchors)
      : portraitAnchors_(portraitAnchors), landscapeAnchors_(landscapeAnchors) {}

 private:
  void OnEnable() override {
    screen_ = Vantor::UI::ScreenManager::Instance();
    screen_->ScreenChanged.Connect(*this, &CalendarFitter::Fit);
    Fit();
  }

  void OnDisable() override {
    if (screen_) screen_->ScreenChanged.Disconnect(*this);
  }

  void Fit() const {
    const Rect& anchors = screen_->IsLandscapeOrientation() ? landscapeAnchors_ : portraitAnchors_;
    GetNode().SetAnchors(anchors.min, anchors.max);
  }

  Rect portraitAnchors_, landscapeAnchors_;
  Ref<Vantor::UI::ScreenManager> screen_;
};

}  // namespace zen::Sudoku
