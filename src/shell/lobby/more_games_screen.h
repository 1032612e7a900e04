/*
 * Declares the page of other apps and the component that draws one row of it.
 */
#pragma once

#include "shell/lobby/lobby_links.h"
#include "ui/navigation/ui_screen.h"

namespace zen {

/// One of the maker's other apps.
class MoreGamesButtonController : public Component {
 public:
  explicit MoreGamesButtonController(LobbyLinks::App app) : app_(std::move(app)) {}

  void OnClickOpenURL() const;

 private:
  void Build(Node& node) override;

  // Owned by the row, because a tap needs the address long after the page was built.
  LobbyLinks::App app_;
};

class MoreGamesScreen : public UIScreen<> {
 private:
  void Build(Node& root) override;
};

}  // namespace zen
