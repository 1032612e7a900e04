#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/signal.h"
#include "shell/shell.h"
#include "shell/subgame_declaration.h"

namespace zen {

inline constexpr char kLobbySceneName[] = "LobbyScene";

/// Switches between the lobby and the games, gives each game its own corner of the stores, and counts game starts.
class LobbyShell : public Shell {
 public:
  explicit LobbyShell(std::vector<SubgameDeclaration> subgames) : subgames_(std::move(subgames)) {}

  static Ref<LobbyShell> Instance() { return dynamic_cast<LobbyShell*>(Shell::Instance().Get()); }

  /// The sound manager keeps a copy of the switch, and hears of a change made here only in the next scene.
  bool SoundEnabled() const override;
  void SetSoundEnabled(bool enabled) override;
  void OnSoundEnabledChanged(std::function<void(bool)> callback) override;

  void OpenSubGame(const std::string& subgameName, const std::string& trigger) override;
  void GoToLobby() override;
  void ReportGameStart() override;

  static int GetGamesStartedAll();
  static int GetGamesStartedPremium();
  /// 1 during that game's first round.
  static int GetGamesStarted(const std::string& subgame);

  /// "last_played" stands for the open game. Null when there is none of that name.
  const SubgameDeclaration* GetSubgameDeclaration(std::string_view game) const;

  /// Shows the popups that are due at the app's start, the first time that it is called.
  void TryShowLobbyPopups();

  Signal<> SubgameOpened;
  Signal<> SubgameClosed;

 protected:
  void OnStart() override;

 private:
  void OnSceneUnloaded();
  const SubgameDeclaration* FindSubgame(std::string_view name) const;

  std::vector<SubgameDeclaration> subgames_;
  const SubgameDeclaration* currentSubgameDeclaration_ = nullptr;
  DateTime subgameOpenedTime_;
  std::function<void(bool)> soundEnabledChanged_;
  bool lobbyPopupsShown_ = false;
  bool lobbyPending_ = false;
};

}  // namespace zen
