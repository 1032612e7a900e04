#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/task.h"

namespace zen {

struct NativeDialog {
  std::string title, message, yes;
  std::optional<std::string> no;  ///< Without it, the dialog has one button.
};

/// Whatever draws the system's dialogs.
class INativeDialogs {
 public:
  virtual ~INativeDialogs() = default;

  /// Completes when the dialog has closed: with true for the yes button, and with false for any other way.
  virtual Task<bool> Show(NativeDialog dialog) = 0;
};

/// The system's own dialogs. The callback gets the result before the task completes with it.
class NativePopups {
 public:
  using Callback = std::function<void(bool)>;

  /// Until this is called, every dialog closes at once, unanswered.
  static void Install(std::shared_ptr<INativeDialogs> dialogs);

  /// A message with one button; the result is true however it closes.
  static Task<bool> ShowPopup(std::string title, std::string message, std::string yes, Callback callback = {});
  /// A question; the result is true only for the yes button.
  static Task<bool> ShowPopup(std::string title, std::string message, std::string yes, std::string no,
                              Callback callback = {});
};

}  // namespace zen
