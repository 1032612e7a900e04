#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/navigation/ui_screen.h"
#include "ui/style/rows.h"

namespace zen::Sudoku {

class SettingsScreen : public UIScreen<> {
 public:
  void BackButtonClicked() { Close(); }
  void OnClose() override;

 private:
  void Build(Node& root) override;
  void BuildGeneral(Node& list);
  void BuildMistakes(Node& list);
  void BuildAssistance(Node& list);
  void OnScreenLoaded() override;
  void ShowRulesOfActiveGame();

  /// A switch that shows `on`. Its words are the term "Text/Settings_<name>", and the line under them that term with
  /// "Detail", if there is one.
  style::VantorToggle& Switch(Node& list, const std::string& name, std::string icon, bool on,
                              std::function<void(bool)> change);

  static void AutoLockToggleValueChanged(bool state);
  static void AutocheckForMistakesToggleChanged(bool state);
  void MistakeLimitToggleChanged(bool state);

  std::vector<Ref<style::VantorToggle>> toggles_;
  Ref<style::VantorToggle> autoCheckForMistakesToggle_, mistakeLimitToggle_;
  Ref<Label> versionNumberText_;
};

}  // namespace zen::Sudoku
