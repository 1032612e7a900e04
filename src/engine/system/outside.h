#pragma once

#include <memory>
#include <string>

#include "engine/core/signal.h"

namespace zen {

struct OutsideCall {
  std::string kind;  ///< "url", "share", "clipboard", "haptic", "sound", ...
  std::string value;

  bool operator==(const OutsideCall&) const = default;
};

/// Everything that reaches the world outside the app is announced here, for whoever listens. A slot.
struct OutsideCalls {
  void Announce(std::string kind, std::string value) const { Made.Raise({std::move(kind), std::move(value)}); }

  Signal<const OutsideCall&> Made;
};

/// What the host's system does for the app.
class SystemShell {
 public:
  virtual ~SystemShell() = default;

  virtual void OpenUrl(const std::string& url) = 0;
  virtual void SetClipboardText(const std::string& text) = 0;
  virtual std::string ClipboardText() = 0;
};

/// The system's browser, mail program, store and clipboard: `Slot<Outside>()`. Until a host installs its shell, no
/// link is opened and the clipboard is the app's own.
class Outside {
 public:
  void Install(std::unique_ptr<SystemShell> shell) { shell_ = std::move(shell); }

  /// Only web, mail, messaging and store ("market:") links are opened; any other is logged and gives false.
  bool OpenUrl(const std::string& url);
  void SetClipboardText(const std::string& text);
  std::string ClipboardText() const { return shell_ ? shell_->ClipboardText() : ownClipboard_; }

 private:
  std::unique_ptr<SystemShell> shell_;
  std::string ownClipboard_;
};

}  // namespace zen
