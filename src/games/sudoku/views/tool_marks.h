#pragma once

#include <memory>

#include "games/sudoku/widgets/hint_button_animation.h"
#include "ui/style/buttons.h"

namespace zen::Sudoku {

/// What shows on the notes button while notes mode is on.
class PencilMark {
 public:
  PencilMark() = default;
  explicit PencilMark(const style::Disc& button);

  void Show(bool pencilOn) const;

 private:
  Ref<Graphic> face_, icon_;
  Ref<Node> pencilEnabledGroup_;
};

/// What shows on the hint button: the hints left, the offer of a video, and the reminder.
class HintMarks {
 public:
  HintMarks() = default;
  HintMarks(const style::Disc& button, std::shared_ptr<const GameSession> session);

  void Refresh() const;

 private:
  Ref<Label> hintCount_;
  Ref<Node> hintAdObj_;
  Ref<HintButtonAnimation> hintButtonAnimation_;
};

}  // namespace zen::Sudoku
