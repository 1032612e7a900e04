#pragma once

#include <chrono>
#include <string>
#include <vector>

#include <sys/types.h>

namespace zen::bench {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// A program from beside this one, running in a real window with the frame probe in it.
class WatchedProgram {
 public:
  /// Returns when the first frame has been shown; throws when the program ends before.
  WatchedProgram(const std::string& name, std::vector<std::string> arguments);
  ~WatchedProgram();
  WatchedProgram(const WatchedProgram&) = delete;
  WatchedProgram& operator=(const WatchedProgram&) = delete;

  Milliseconds TimeToFirstFrame() const { return timeToFirstFrame_; }
  /// Since the last call.
  int TakeFrames() const;
  /// Of all its threads together.
  Milliseconds ProcessorTime() const;
  double PeakMegabytes() const;

 private:
  pid_t process_ = 0;
  int frames_ = -1;
  Milliseconds timeToFirstFrame_{0};
};

}  // namespace zen::bench
