#pragma once

#include <string>

#include "shell/lobby/lobby_links.h"
#include "ui/navigation/ui_screen.h"

namespace zen {

class Label;

class InviteFriendsScreen : public UIScreen<> {
 public:
  void OnClickFBMessenger();
  void OnClickTextMessage();
  void OnClickWhatsApp();
  /// No row leads here: that network takes no invitation by address.
  void OnClickFacebook() {}
  void OnClickEmail();
  void OnClickCopyInvitation();
  void OnClickMore();

 private:
  void Build(Node& root) override;
  std::string Body() const { return links_.body + "\n" + links_.baseLink; }

  LobbyLinks links_;
  Ref<Label> copyLabel_;
};

}  // namespace zen
