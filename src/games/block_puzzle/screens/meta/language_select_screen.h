#pragma once

#include <string>

#include "engine/canvas/toggle.h"
#include "ui/navigation/ui_screen.h"

namespace zen::BlockPuzzle {

/// The choice of the game's language, each named in itself; it applies on Confirm.
class LanguageSelectScreen : public UIScreen<> {
 public:
  const std::string& SelectedLanguage() const { return selectedLanguage_; }
  void SelectLanguage(const std::string& code) { selectedLanguage_ = code; }
  /// Stores the language and logs the choice, when it is another one.
  static void SetLanguage(const std::string& code);
  void OnClickConfirm();

 private:
  void Build(Node& root) override;
  void OnScreenLoading() override;
  void OnAndroidBackPressed() override;
  bool IsTop() const;

  std::string selectedLanguage_;
  Ref<Node> list_;
  Ref<ToggleGroup> group_;
};

}  // namespace zen::BlockPuzzle
