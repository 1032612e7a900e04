/*
 * Logs what a game asks of the plain base shell, with the arguments where there are some.
 * CurrentSubgameName and CurrentSubgameTrigger stay as they were.
 */
#include "shell/shell.h"

#include "engine/core/log.h"

namespace zen {

void Shell::OnSoundEnabledChanged(std::function<void(bool)>) { Log::Info("Shell.OnSoundEnabledChanged()"); }

void Shell::OpenSubGame(const std::string& subgameName, const std::string& trigger) {
  Log::Info(R"(Shell.OpenSubGame("{}", "{}"))", subgameName, trigger);
}

void Shell::GoToLobby() { Log::Info("Shell.GoToLobby()"); }

void Shell::ReportGameStart() { Log::Info("Shell.ReportGameStart"); }

}  // namespace zen
