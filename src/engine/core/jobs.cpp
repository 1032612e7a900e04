#include "engine/core/jobs.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/runtime.h"

namespace zen {
namespace detail {

/// The locked queue between the jobs' threads and the main thread.
class JobMailbox : public ProgressSink {
 public:
  struct Letter {
    std::optional<float> progress;
    bool ended = false;
    std::shared_ptr<void> value;
    std::exception_ptr error;
  };

  void Report(JobId id, float progress) override {
    const std::lock_guard lock(mutex_);
    letters_[id].progress = progress;
  }

  void End(JobId id, std::shared_ptr<void> value, std::exception_ptr error) {
    {
      const std::lock_guard lock(mutex_);
      Letter& letter = letters_[id];
      letter.ended = true;
      letter.value = std::move(value);
      letter.error = std::move(error);
    }
    ended_.notify_all();
  }

  std::map<JobId, Letter> Take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(letters_, {});
  }

  void WaitForEnds(const std::vector<JobId>& ids, std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    ended_.wait_until(lock, deadline, [&] {
      return std::ranges::all_of(ids, [&](JobId id) {
        const auto found = letters_.find(id);
        return found != letters_.end() && found->second.ended;
      });
    });
  }

 private:
  std::mutex mutex_;
  std::condition_variable ended_;
  std::map<JobId, Letter> letters_;
};

}  // namespace detail

Jobs::Jobs() : mailbox_(std::make_shared<detail::JobMailbox>()) {
  auto& loop = Slot<FrameLoop>();
  loop.At(Phase::Arrivals).Connect(*this, &Jobs::DeliverArrivals);
  // All are asked at once, so that they stop side by side.
  loop.Ending.Connect(*this, [this] {
    for (const auto& [id, runner] : runners_) runner->thread.request_stop();
  });
}

Jobs::~Jobs() {
  for (const auto& [id, runner] : runners_) runner->thread.request_stop();
  for (const auto& [id, runner] : std::exchange(runners_, {})) {
    runner->StopAndJoin();
    if (const auto task = runner->task.lock()) task->Cancel();
  }
}

std::size_t Jobs::CountRunning() const {
  return std::ranges::count_if(runners_, [](const auto& entry) { return entry.second->thread.joinable(); });
}

std::shared_ptr<detail::JobRunner> Jobs::Enrol(const Object& owner, const std::shared_ptr<TaskState>& state) {
  auto runner = std::make_shared<detail::JobRunner>();
  runner->id = ++*ids_;
  runner->task = state;
  TrackTask(owner.GetLife()->tasks, state);
  runners_.emplace(runner->id, runner);
  return runner;
}

void Jobs::Launch(detail::JobRunner& runner, Body body) {
  try {
    runner.thread = std::jthread(
        [mailbox = mailbox_, ids = ids_, id = runner.id, body = std::move(body)](std::stop_token stop) mutable {
          JobContext context(id, std::move(stop), mailbox, std::move(ids));
          std::shared_ptr<void> value;
          std::exception_ptr error;
          try {
            value = body(context);
          } catch (...) {
            error = std::current_exception();
          }
          // What the job holds goes with its thread, before the main thread hears of its end.
          body = nullptr;
          mailbox->End(id, std::move(value), std::move(error));
        });
  } catch (const std::system_error&) {
    // No thread to be had: the job's task fails with the reason, and its awaiters or the log hear of it.
    runners_.erase(runner.id);
    runner.finish(nullptr, std::current_exception());
  }
}

void Jobs::WaitForResults(std::chrono::milliseconds patience) {
  std::vector<JobId> ids;
  for (const auto& [id, runner] : runners_) {
    if (runner->thread.joinable() && !std::exchange(runner->waitedFor, true)) ids.push_back(id);
  }
  if (!ids.empty()) mailbox_->WaitForEnds(ids, std::chrono::steady_clock::now() + patience);
}

void Jobs::DeliverArrivals() {
  if (runners_.empty()) return;
  // A cancelled job has been joined already, and what it sends is dropped.
  std::erase_if(runners_, [](const auto& entry) { return !entry.second->thread.joinable(); });
  std::vector<std::pair<std::shared_ptr<detail::JobRunner>, detail::JobMailbox::Letter>> ended;
  for (auto& [id, letter] : mailbox_->Take()) {
    const auto found = runners_.find(id);
    if (found == runners_.end()) continue;
    const auto runner = found->second;
    if (letter.progress) runner->progress = *letter.progress;
    if (!letter.ended) continue;
    runner->thread.join();
    runners_.erase(found);
    ended.emplace_back(runner, std::move(letter));
  }
  // Taken out first: an awaiter may start its next job at once.
  for (auto& [runner, letter] : ended) runner->finish(std::move(letter.value), std::move(letter.error));
}

}  // namespace zen
