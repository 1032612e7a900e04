#pragma once

#include "engine/canvas/page_view.h"
#include "engine/canvas/selectable.h"
#include "engine/scene/routine.h"
#include "ui/navigation/ui_screen.h"

namespace zen::Sudoku {

struct HowToPlayScreenIntent {
  /// For a new player: buttons to close and to play, in place of the way back.
  bool HasCloseButton = false;
  int StartPage = 0;
};

class HowToPlayScreen : public UIScreen<HowToPlayScreenIntent> {
 public:
  /// The highest page opened so far. Its first letter is Cyrillic, as in the files that players have.
  static constexpr char kHighestPageKey[] = "\u0421urrentTutorialPage";

  /// Only in the app's first run.
  void PlayButtonClicked();
  void OnSelectionPageChanged(int page);

 private:
  void Build(Node& root) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnScreenLoading() override;

  void ShowArrows();
  Routine Reopen();

  Ref<Node> closeButton_, playButton_, backButton_;
  Ref<Selectable> previousButton_, nextButton_;
  Ref<PageView> scrollView_;
};

}  // namespace zen::Sudoku
