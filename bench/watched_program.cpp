/*
 * Starts a program from the bench's own folder with the frame probe preloaded, and counts the
 * bytes that the probe sends through a pipe. The constructor blocks until the first byte, which
 * gives the start time; later reads only drain what has come. Processor time and peak memory are
 * read from the kernel by process id, so the program must still be running.
 */
#include "watched_program.h"

#include <array>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zen::bench {
namespace {

[[noreturn]] void Become(const std::string& name, std::vector<std::string> arguments, int output) {
  const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  std::string program = folder / name;
  std::vector<char*> argv{program.data()};
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  // The copy made by dup2 stays open across execv, while the pipe's own ends close there.
  dup2(output, STDOUT_FILENO);
  dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
  setenv("LD_PRELOAD", (folder / "libframe_probe.so").c_str(), 1);
  execv(program.c_str(), argv.data());
  // Reached only if execv fails; the pipe then closes with no byte written, and the constructor
  // throws.
  _exit(127);
}

}  // namespace

WatchedProgram::WatchedProgram(const std::string& name, std::vector<std::string> arguments) {
  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("Cannot make a pipe");
  const auto start = std::chrono::steady_clock::now();
  process_ = fork();
  if (process_ < 0) throw std::runtime_error("Cannot start " + name);
  if (process_ == 0) Become(name, std::move(arguments), ends[1]);
  // With this end left open, the read below would never see the end of the pipe if the program
  // died early.
  close(ends[1]);
  frames_ = ends[0];

  char frame = 0;
  if (read(frames_, &frame, 1) != 1) throw std::runtime_error(name + " ended without showing a frame");
  timeToFirstFrame_ = std::chrono::steady_clock::now() - start;
  // From here an empty pipe ends the loop in TakeFrames instead of blocking it.
  fcntl(frames_, F_SETFL, O_NONBLOCK);
}

WatchedProgram::~WatchedProgram() {
  kill(process_, SIGTERM);
  waitpid(process_, nullptr, 0);
  close(frames_);
}

int WatchedProgram::TakeFrames() const {
  int count = 0;
  for (char frame = 0; read(frames_, &frame, 1) == 1;) ++count;
  return count;
}

Milliseconds WatchedProgram::ProcessorTime() const {
  clockid_t clock{};
  timespec time{};
  if (clock_getcpuclockid(process_, &clock) != 0 || clock_gettime(clock, &time) != 0) {
    throw std::runtime_error("The program has ended");
  }
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

double WatchedProgram::PeakMegabytes() const {
  std::ifstream status(fmt::format("/proc/{}/status", process_));
  for (std::string word; status >> word;) {
    // The kernel gives this peak in kilobytes: 20480 becomes 20.
    if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
  }
  throw std::runtime_error("The program has ended");
}

}  // namespace zen::bench
