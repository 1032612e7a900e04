/*
 * Forks a child process that runs the monkey, and gathers what it does through a pipe, so that the
 * parent outlives whatever ends the child. The child writes each note as one mark character, the
 * text and a zero byte. The parent cuts the stream at the zeros and folds each record into the
 * report. It asks for the exit status only once the pipe has run dry, and a status other than zero
 * replaces any finding that came through the pipe.
 */
#include "support/app/monkey/monkey_run.h"

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <sanitizer/lsan_interface.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/engine/temporary_folder.h"

namespace zen {
namespace {

constexpr std::size_t kActionsKept = 40;
constexpr unsigned kLongestActionInRealSeconds = 120;
constexpr char kFindingMark = '!';

bool HasLeaked() {
#if __has_feature(address_sanitizer)
  return __lsan_do_recoverable_leak_check() != 0;
#else
  return false;
#endif
}

/// Sends each note at once, as a marked text that ends in a zero, since the process may die at any moment.
[[noreturn]] void BeTheMonkey(const MonkeyPlan& plan, const FilePath& folder, int pipe) {
  const bool isLogging = std::getenv("ZENTILE_TEST_LOG");
  const auto send = [pipe](char mark, std::string_view text) {
    const std::string line = fmt::format("{}{}{}", mark, text, '\0');
    if (write(pipe, line.data(), line.size()) != std::ssize(line)) std::_Exit(EXIT_FAILURE);
  };
  try {
    Monkey(plan, folder, [&](Monkey::Note note, std::string_view text) {
      // Each action restarts the one pending alarm, so the limit is for a single action and not
      // for the run. The last one also covers the leak check.
      if (note == Monkey::Note::Action) alarm(kLongestActionInRealSeconds);
      if (isLogging && note != Monkey::Note::Reachable) fmt::print(stderr, "monkey: {}\n", text);
      send(static_cast<char>(note), text);
    }).Run();
    if (HasLeaked()) send(kFindingMark, "Memory has leaked");
  } catch (const std::exception& finding) {
    send(kFindingMark, finding.what());
  }
  // Skips the destructors of objects copied by the fork, such as the temporary folder that the
  // parent still uses. A finding ends in success too, because it has already been sent.
  std::_Exit(EXIT_SUCCESS);
}

class DiaryReader {
 public:
  void Read(char mark, const std::string& text) {
    using enum Monkey::Note;
    // The order counts: hashes 5 and 7 give 5 * 31 + 7 = 162, but 7 and 5 give 222.
    report.digest = report.digest * 31 + std::hash<std::string>()(text);
    if (mark == kFindingMark) report.finding = text;
    switch (static_cast<Monkey::Note>(mark)) {
      case Action:
        report.lastActions.push_back(fmt::format("{:6} {:44} {}", ++report.actions, std::exchange(place_, {}), text));
        if (report.lastActions.size() > kActionsKept) report.lastActions.pop_front();
        break;
      case Detail:
        report.lastActions.back() += ": " + text;
        break;
      case Reached:
        ++report.coverage[place_ = text];
        break;
      case Reachable:
        report.coverage.try_emplace(text);
        break;
    }
  }

  MonkeyReport report;

 private:
  std::string place_;
};

MonkeyReport ReadDiary(int pipe) {
  DiaryReader reader;
  std::string line;
  std::array<char, 4096> buffer{};
  for (ssize_t count = 0; (count = read(pipe, buffer.data(), buffer.size())) > 0;) {
    for (const char byte : std::string_view(buffer.data(), count)) {
      // A record may span two reads, so `line` outlives the buffer; a last one without its zero is
      // dropped.
      if (byte != '\0') {
        line += byte;
      } else {
        reader.Read(line.at(0), line.substr(1));
        line.clear();
      }
    }
  }
  return reader.report;
}

}  // namespace

MonkeyReport RunMonkey(const MonkeyPlan& plan) {
  const TemporaryFolder folder;
  std::array<int, 2> ends{};
  if (pipe(ends.data()) != 0) throw std::runtime_error("Cannot make a pipe for the monkey");
  std::fflush(nullptr);
  const pid_t monkey = fork();
  if (monkey < 0) throw std::runtime_error("Cannot make a process for the monkey");
  // Each side closes the end that it does not use. If the parent kept the write end open, its read
  // would never see the end of the stream.
  close(ends[monkey == 0 ? 0 : 1]);
  if (monkey == 0) BeTheMonkey(plan, folder.Path(), ends[1]);

  MonkeyReport report = ReadDiary(ends[0]);
  close(ends[0]);
  int status = 0;
  waitpid(monkey, &status, 0);
  if (status != 0)
    report.finding = WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM ? "The app hangs" : "The app crashed";
  return report;
}

}  // namespace zen
