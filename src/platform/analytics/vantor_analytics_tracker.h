#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/task.h"
#include "platform/analytics/analytics_tracker.h"
#include "platform/analytics/event_queue.h"

namespace zen {

/// Numbers the events and sends them to the game server in batches. Each stays queued, across runs if need be, until
/// the server has answered its batch with 200.
class VantorAnalyticsTracker : public AnalyticsTracker {
 public:
  static constexpr std::size_t kBatchSize = 50;
  static constexpr Seconds kRetryDelay = 30s;

  void Init() override;
  bool QueueIsEmpty() const { return queue_.IsEmpty(); }

 protected:
  void LogEventImplementation(const Event& event, std::optional<DateTime> timestamp) override;
  /// Posts the records' JSON texts as one batch; fails unless the server accepts it.
  virtual Task<> Send(std::vector<std::string_view> records);

 private:
  void Record(const Event& event, std::optional<DateTime> timestamp);
  Task<> SendAfterBatchingDelay();
  Task<> SendLoop();

  EventQueue queue_;
  /// Pending from the moment a send loop is scheduled until it has emptied the queue.
  Task<> sending_;
};

}  // namespace zen
