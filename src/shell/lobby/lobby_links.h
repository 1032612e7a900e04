#pragma once

#include <string>
#include <vector>

#include "platform/storage/vantor_json.h"

namespace zen {

/// Where the lobby sends the player, and with what words: the resource "LobbyLinks".
struct LobbyLinks {
  struct App {
    std::string name, icon, url;

    void Fields(auto& field) {
      field("name", name);
      field("icon", icon);
      field("url", url);
    }
  };

  static LobbyLinks Load() { return Vantor::JSON::DeserializeFromResources<LobbyLinks>("LobbyLinks"); }

  /// Of the invitation.
  std::string subject, body, baseLink, FBAppId;
  std::string updateLink;
  std::vector<App> moreGames;

  void Fields(auto& field) {
    field("subject", subject);
    field("body", body);
    field("baseLink", baseLink);
    field("FBAppId", FBAppId);
    field("updateLink", updateLink);
    field("moreGames", moreGames);
  }
};

}  // namespace zen
