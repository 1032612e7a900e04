/*
 * Makes a row for each app in the lobby's links; a tap on it opens that app's address.
 */
#include "shell/lobby/more_games_screen.h"

#include "engine/core/runtime.h"
#include "engine/system/outside.h"
#include "ui/style/style.h"

namespace zen {

void MoreGamesButtonController::Build(Node& node) {
  node.Add<RowLayout>(LinearStyle{.spacing = style::kMargin, .padding = Insets::All(style::kMargin)});
  style::Raise(node);
  style::Illustration(node, app_.icon, style::Dp(64));
  style::Widen(style::Left(style::Text(node, app_.name, style::Type::Strong)).GetNode());
  style::Symbol(node, "open_in_new", style::Tone::Accent);
  style::Pressable(node, [this] { OnClickOpenURL(); });
}

void MoreGamesButtonController::OnClickOpenURL() const { Slot<Outside>().OpenUrl(app_.url); }

void MoreGamesScreen::Build(Node& root) {
  Node& page = style::Page(root, "More games", [this] { Close(); });
  // The loop binds to a member of the loaded links, which keeps the whole temporary alive until
  // the last row is made.
  for (const auto& app : LobbyLinks::Load().moreGames) {
    // The row takes its own copy, as the links are gone after the loop.
    page.AddChild("app/" + app.name).Add<MoreGamesButtonController>(app);
  }
}

}  // namespace zen
