#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>

namespace zen {

struct FrameStats {
  std::int64_t frames = 0;
  /// Those that needed drawing.
  std::int64_t framesChanged = 0;
  /// Processor time of the main thread; filling the draw list counts, rasterising it does not.
  double frameMsP99 = 0, frameMsMax = 0;
  double totalMs = 0;
  /// Of the latest picture, and the most of any.
  int drawCalls = 0, drawCallsMax = 0;
  std::size_t nodes = 0, tasks = 0;

  void Fields(auto& field) {
    field("frames", frames);
    field("frames_changed", framesChanged);
    field("frame_ms_p99", frameMsP99);
    field("frame_ms_max", frameMsMax);
    field("draw_calls", drawCalls);
    field("nodes", nodes);
    field("tasks", tasks);
  }
};

/// Counts and times frames, in memory that does not grow with their number.
class FrameMeter {
 public:
  /// `frame` tells whether it needed drawing.
  void Measure(const auto& frame) {
    const auto start = ThreadTime();
    if (frame()) ++changed_;
    ++framesByTime_[ThreadTime() - start];
  }

  void NoteDrawCalls(int count) { drawCallsMax_ = std::max(drawCallsMax_, count); }

  /// The figures about frames, since the last call.
  FrameStats Take();

 private:
  static std::chrono::microseconds ThreadTime();

  std::map<std::chrono::microseconds, std::int64_t> framesByTime_;
  std::int64_t changed_ = 0;
  int drawCallsMax_ = 0;
};

}  // namespace zen
