#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "shell/base_application.h"
#include "shell/lobby/lobby_scene.h"
#include "shell/lobby_shell.h"
#include "shell/storage/zentile_prefs.h"
#include "shell/storage/zentile_simple_storage.h"
#include "support/app/journey_test.h"
#include "ui/ui_scene.h"

namespace zen {

/// The real lobby with twelve empty games, "a" to "l", of which "a" is premium. Each counts its visits in both stores:
/// it reads when it is created and writes when it is destroyed.
class ShellTest : public JourneyTest {
 protected:
  class Visitor : public BaseApplication {
    void OnCreate() override {
      BaseApplication::OnCreate();
      ZentilePrefs::SetInt("visits", ZentileSimpleStorage::Instance().Load("visits", 0) + 1);
    }
    void OnDestroy() override { ZentileSimpleStorage::Instance().Save("visits", ZentilePrefs::GetInt("visits")); }
  };

  ShellTest() { Configure(); }

  void Prepare() override {
    const auto build = [](Node& scene) { BuildUiScene(scene.AddChild("game").Add<Visitor>().GetNode(), {}, {}); };
    std::vector<SubgameDeclaration> games;
    for (char letter = 'a'; letter <= 'l'; ++letter) {
      const std::string name{letter};
      games.push_back({"Game " + name, name, "Scene " + name, letter == 'a', "art/tiles/hue.svg",
                       "art/tiles/sudoku_large.svg", style::Accent::kHue, style::Palette{}.highlight, build});
    }
    RegisterScenes(games);
  }

  /// Unless these values say otherwise, the lobby offers "a" and "b".
  void Configure(std::string_view values = "{}") {
    Json config = ParseJson(R"({"lobby_config": {"cells": [{"game": "a", "size": "large"},
                                                           {"game": "b", "size": "small"}]}})");
    config.update(ParseJson(values));
    SetRemoteConfig(PrintJson(config));
  }

  /// Long enough for the splash not to come again.
  void ReachLobby() { Play().Wait(5s); }

  void Open(const std::string& game) {
    Play().Tap("tile/" + game);
    Settle();
  }

  void Leave() {
    Shell::Instance()->GoToLobby();
    Settle();
  }

  /// Since the last call, those whose names begin so.
  std::vector<LoggedEvent> TakeEvents(std::string_view prefix) {
    auto events = Play().TakeEvents();
    std::erase_if(events, [&](const LoggedEvent& event) { return !event.name.starts_with(prefix); });
    return events;
  }

  std::vector<std::string> TakeEventNames(std::string_view prefix) {
    std::vector<std::string> names;
    for (const auto& event : TakeEvents(prefix)) names.push_back(event.name);
    return names;
  }

  std::vector<std::string> TakeCalls(std::string_view kind) {
    std::vector<std::string> values;
    for (const auto& call : Play().TakeCalls()) {
      if (call.kind == kind) values.push_back(call.value);
    }
    return values;
  }
};

}  // namespace zen
