#pragma once

#include "ui/debug/debug_list_view.h"
#include "ui/navigation/ui_screen.h"

namespace zen {

/// A page of diagnostic rows, made anew each time that it opens.
class ZentileDebugInfoScreen : public UIScreen<> {
 public:
  using Models = Vantor::UI::DebugElements::ElementModels;

 protected:
  void Build(Node& root) override;
  void OnScreenLoading() override { Refresh(); }
  /// Makes the rows anew, as after a choice that changes them.
  void Refresh() { view_.SetItems(GetModels()); }
  /// An override appends its rows to those of its base.
  virtual Models GetModels() { return {}; }

 private:
  Vantor::UI::DebugElements::DebugListView view_;
};

}  // namespace zen
