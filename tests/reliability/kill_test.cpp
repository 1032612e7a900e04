// Each trial has zentile-drive replay a round of one game, and sends it SIGKILL at a random moment.

#include <algorithm>
#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <fmt/chrono.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/random.h"
#include "reliability/install/round.h"
#include "reliability/install/trial.h"
#include "support/engine/temporary_folder.h"

namespace zen {
namespace {

constexpr int kKills = 1000;

/// A round as commands of zentile-drive, each of which runs one frame.
struct Recording {
  explicit Recording(const PlayedInstall::Game& game);

  Round round;
  AppOptions options;
  std::vector<std::string> commands;
  /// The commands that press, move or lift a finger; and for each board after the first, how many lead to it.
  std::vector<std::size_t> touches, boardsAt;
};

Recording::Recording(const PlayedInstall::Game& game) : round{game} {
  const TemporaryFolder folder;
  WriteFiles(folder.Path(), PlayedInstall::Get().files);
  Sitting sitting(folder.Path(), Round::Plan());
  options = sitting.Options();
  const auto catchUp = [this, start = Slot<Clock>().FrameCount()] {
    commands.resize(Slot<Clock>().FrameCount() - start, "wait 0.01");
    return commands.size();
  };
  sitting.Play().Pointed.Connect(sitting.Play(), [&](const std::string& command) {
    touches.push_back(catchUp());
    commands.push_back(command);
  });
  round.Play(sitting, [&] { boardsAt.push_back(catchUp()); });
}

/// Starts the program with a file for its input and a pipe for its answers.
pid_t StartDriver(const AppOptions& options, const FilePath& script, int answers) {
  std::vector<std::string> words{
      std::filesystem::read_symlink("/proc/self/exe").replace_filename("zentile-drive"),
      "--data=" + options.dataFolder.string(), "--server=" + *options.server, fmt::format("--seed={}", *options.seed),
      fmt::format("--clock={:%FT%TZ}", fmt::gmtime(std::chrono::floor<std::chrono::seconds>(*options.clock)))};
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, script.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&streams, answers, STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  setenv("TZ", "UTC", 1);
  pid_t driver = 0;
  const int error = posix_spawn(&driver, arguments[0], &streams, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  if (error != 0) throw Fault("Cannot start " + words[0]);
  return driver;
}

/// Kills it so long after it has answered so many commands. Returns how many it had answered when it died.
std::size_t ReplayAndKill(const Recording& recording, const FilePath& folder, std::size_t after, Seconds delay) {
  const TemporaryFolder scratch;
  const FilePath script = scratch.Path() / "script";
  // The last command keeps it from quitting first.
  Files().Write(script, fmt::format("{}\nwait 3600\n", fmt::join(recording.commands, "\n")));
  FakeGameServer server;
  server.AnswerInitWith(PrintJson({{"settings", Round::Plan().settings}}));
  AppOptions options = recording.options;
  options.dataFolder = folder;
  options.server = server.Address();

  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) throw Fault("Cannot make a pipe");
  const pid_t driver = StartDriver(options, script, ends[1]);
  std::ifstream answers(fmt::format("/dev/fd/{}", ends[0]));
  for (const int end : ends) close(end);

  std::size_t answered = 0;
  std::string refusal;
  for (std::string answer; std::getline(answers, answer);) {
    if (answer != R"({"ok":true,"exceptions":[]})") refusal = answer;
    if (++answered != after) continue;
    std::this_thread::sleep_for(delay);
    kill(driver, SIGKILL);
  }
  int status = 0;
  waitpid(driver, &status, 0);
  if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) throw Fault("The program ended by itself");
  if (!refusal.empty()) throw Fault("The program answered " + refusal);
  return answered;
}

/// Most frames only animate, so every other kill comes in the frames of a touch, where the saving is done.
std::size_t ChooseCommand(const Recording& recording, int kill, Random& random) {
  return kill % 2 ? random.Pick(recording.touches) : random.Range(1, static_cast<int>(recording.commands.size()));
}

TEST(Kills, CostAtMostTheMoveInProgress) {
  const auto& games = PlayedInstall::Get().games;
  const std::vector<Recording> recordings(games.begin(), games.end());
  Random random(1);
  std::vector<Trial> trials;
  for (int kill = 0; kill < kKills; ++kill) {
    const Recording& recording = recordings[kill * recordings.size() / kKills];
    const std::size_t after = ChooseCommand(recording, kill, random);
    const Seconds delay = 5ms * random.Value();
    trials.push_back(
        {fmt::format("{}: kill {}, after frame {}", recording.round.game.save.filename().string(), kill, after),
         [&recording, after, delay](const FilePath& folder) {
           WriteFiles(folder, PlayedInstall::Get().files);
           const std::size_t answered = ReplayAndKill(recording, folder, after, delay);
           const std::size_t seen = std::ranges::upper_bound(recording.boardsAt, answered) - recording.boardsAt.begin();
           recording.round.RequireResumption(folder, seen, seen + 1);
         }});
  }
  RunTrials(trials, 3);
}

}  // namespace
}  // namespace zen
