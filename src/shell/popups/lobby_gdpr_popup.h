#pragma once

#include "ads/consent/gdpr_popup.h"
#include "ui/navigation/navigation_screen.h"

namespace zen {

/// The lobby's consent notice. Only its accept button stores consent.
class LobbyGDPRPopup : public UIScreen<> {
 public:
  void OnClickAccept();
  void Close() override;
  /// Completes when the screen has been closed, or has gone in any other way.
  Task<> AwaitScreen() { return UntilGone(*this); }

 private:
  static Task<> UntilGone(Ref<LobbyGDPRPopup> screen);
  void Build(Node& root) override;

  bool hasBeenClosed_ = false;
};

/// Shows that notice when the popup manager finds it due, provided that the lobby is still there.
class ManagedGDPRPopup : public Vantor::Popups::GDPRPopup {
 public:
  explicit ManagedGDPRPopup(Ref<INavigation> navigation) : navigation_(std::move(navigation)) {}

  Task<> Show(std::string source) override;

 private:
  Ref<INavigation> navigation_;
};

}  // namespace zen
