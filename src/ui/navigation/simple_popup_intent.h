#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/analytics/event.h"

namespace zen {

/// A question or a notice. Each text is the translation of its key, when that is not empty, else the plain text.
struct SimplePopupIntent {
  bool HasNoButton = true;
  std::string Title = "Warning";
  std::string Message;
  std::string YesButtonText = "Yes";
  std::string NoButtonText = "No";
  std::string TitleKey;
  std::string MessageKey;
  std::string YesButtonTextKey;
  std::string NoButtonTextKey;
  std::function<void()> YesButtonAction;
  std::function<void()> NoButtonAction;
  std::optional<Event> ScreenShownEvent;

  struct Texts {
    std::string title, message, yes, no;
  };

  /// In the current language.
  Texts Translated() const;
  void RunAction(bool yes) const;
};

}  // namespace zen
