#pragma once

#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "shell/shell.h"
#include "shell/storage/zentile_simple_storage.h"
#include "support/app/journey_test.h"

namespace zen {

/// Plays one of the small games from the real lobby. `State` is the record of its saved game.
template <class State>
class SmallGameTest : public JourneyTest {
 protected:
  SmallGameTest(std::string game, std::string saveKey) : game_(std::move(game)), saveKey_(std::move(saveKey)) {}

  /// Waits for the lobby, and taps the game's tile.
  void Open() {
    ReachLobby();
    Press("tile/" + game_);
  }

  void OpenWith(const auto& save) {
    ReachLobby();
    Store(save);
    Open();
  }

  void OpenFromSelector() {
    Shell::Instance()->OpenSubGame(game_, SubgameTrigger::kGameSelectPopup);
    Settle();
  }

  void ReachLobby() {
    AwaitLobby();
    Play().Wait(0.5s);
  }

  /// These wait half as long as `JourneyTest`'s, and the small games' tests are timed by them.
  void Press(std::string_view name) {
    Play().Tap(name);
    Play().Wait(0.5s);
  }

  void PressBack() {
    Play().PressKey(Key::Back);
    Play().Wait(0.5s);
  }

  /// Only in the lobby.
  void Store(const auto& save) { ZentileSimpleStorage::Instance().Save(game_ + "/" + saveKey_, save); }
  /// Only in the game.
  std::optional<State> Saved() { return ZentileSimpleStorage::Instance().Load<std::optional<State>>(saveKey_); }

  /// Since the last call, such as "start new Lobby" and "end win Main". `payload_` becomes that of the last one.
  std::vector<std::string> TakeStartsAndEnds() {
    std::vector<std::string> lines;
    for (const LoggedEvent& event : Play().TakeEvents()) {
      if (event.name != "Game_Start" && event.name != "Game_End") continue;
      lines.push_back(fmt::format("{} {} {}", event.name == "Game_Start" ? "start" : "end", event.argumentValue.value(),
                                  event.screenName.value()));
      payload_ = event.payload;
      payload_.erase("game_round_id");
    }
    return lines;
  }

  Json payload_;

 private:
  std::string game_, saveKey_;
};

}  // namespace zen
