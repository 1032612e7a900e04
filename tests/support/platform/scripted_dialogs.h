/*
 * Records each dialog shown and leaves its task pending until the test presses a button. Several
 * dialogs can be open at once, and a press answers the oldest.
 */
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "platform/device/native_popups.h"

namespace zen {

/// Native dialogs that stay open until the test answers them.
class ScriptedDialogs : public INativeDialogs {
 public:
  static std::shared_ptr<ScriptedDialogs> Install() {
    auto dialogs = std::make_shared<ScriptedDialogs>();
    NativePopups::Install(dialogs);
    return dialogs;
  }

  Task<bool> Show(NativeDialog dialog) override {
    shown.push_back(std::move(dialog));
    return open_.emplace_back().GetTask();
  }

  bool IsOpen() const { return !open_.empty(); }
  void PressYes() { Close(true); }
  void PressNo() { Close(false); }

  std::vector<NativeDialog> shown;

 private:
  void Close(bool yes) {
    // Taken off the queue before it completes, so code that completion sets going sees IsOpen
    // without this dialog. With none open, at throws std::out_of_range.
    const CompletionSource<bool> oldest = open_.at(0);
    open_.pop_front();
    oldest.Complete(yes);
  }

  std::deque<CompletionSource<bool>> open_;
};

}  // namespace zen
