#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/debug/zentile_debug_info_screen.h"

namespace zen::BlockPuzzle {

/// One line of the block puzzle's debug panel; it shows each part that is set. A public one is shown also while the
/// server's debug mode is off.
struct DebugInfoItem {
  std::string Title;
  std::string TextValue;
  std::function<void()> ActionValue;
  std::function<bool()> ToggleGetter;
  std::function<void(bool)> ToggleSetter;
  /// A choice among these, the current one first chosen, and what a choice does.
  std::vector<std::string> Options;
  int Chosen = 0;
  std::function<void(int, const std::string&)> OnChosen;
  bool Spacer = false;
  bool Public = false;
};

/// The panel: base and custom information, a spacer, base and custom actions, each group may be empty.
class KerrowaBaseDebugInfoScreen : public ZentileDebugInfoScreen {
 public:
  std::vector<DebugInfoItem> GetItems();
  static DebugInfoItem Space(bool isPublic) { return {.Spacer = true, .Public = isPublic}; }

 protected:
  virtual std::vector<DebugInfoItem> GetCustomInfo() { return {}; }
  virtual std::vector<DebugInfoItem> GetCustomActions() { return {}; }

 private:
  Models GetModels() override;
  static std::vector<DebugInfoItem> GetBaseInfo();
  static std::vector<DebugInfoItem> GetBaseActions();
};

/// The block puzzle's own lines: the overlay, the daily challenges, the progression levels, the rescue game and the
/// best scores.
class KerrowaDebugInfoScreen : public KerrowaBaseDebugInfoScreen {
 protected:
  std::vector<DebugInfoItem> GetCustomInfo() override;
  std::vector<DebugInfoItem> GetCustomActions() override;
};

/// A long text, to read and copy.
struct DebugViewerIntent {
  std::string TextData, UpdatedData;
};

class DebugViewerScreen : public UIScreen<DebugViewerIntent> {
 private:
  void Build(Node& root) override;
  void OnScreenLoading() override;

  Ref<Node> column_;
};

}  // namespace zen::BlockPuzzle
