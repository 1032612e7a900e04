#pragma once

#include <atomic>
#include <concepts>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/task.h"

// What runs on a job's own thread. Nothing here touches the engine: no slot, no node, no task.
namespace zen {

using JobId = std::uint64_t;

namespace detail {

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class T>
struct IsRef<Task<T>> : std::true_type {};
template <class T>
struct IsRef<CompletionSource<T>> : std::true_type {};
template <class T>
struct IsRef<std::reference_wrapper<T>> : std::true_type {};
template <class T>
struct IsRef<std::shared_ptr<T>> : std::is_base_of<Object, T> {};

/// What may travel to another thread: values, not what lives on the main thread or points into it.
template <class T>
concept JobValue = !std::is_base_of_v<Object, T> && !IsRef<T>::value &&
                   (!std::is_pointer_v<T> || std::is_function_v<std::remove_pointer_t<T>>);

/// Where a job's progress goes: to the main thread's queue, or to the job that started it.
class ProgressSink {
 public:
  virtual ~ProgressSink() = default;
  virtual void Report(JobId id, float progress) = 0;
};

}  // namespace detail

/// What a job is handed on its thread, besides its own values: its id, its stop token, and a way to report progress.
class JobContext {
 public:
  JobContext(JobId id, std::stop_token stop, std::shared_ptr<detail::ProgressSink> sink,
             std::shared_ptr<std::atomic<JobId>> ids)
      : id_(id), stop_(std::move(stop)), sink_(std::move(sink)), ids_(std::move(ids)) {}

  JobId Id() const { return id_; }
  const std::stop_token& StopToken() const { return stop_; }
  /// A job polls this at each step; once it holds, the job ends as soon as it can, with what it has.
  bool IsStopRequested() const { return stop_.stop_requested(); }
  /// The latest report reaches the main thread at its next arrivals; earlier ones may be passed over.
  void ReportProgress(float progress) const { sink_->Report(id_, progress); }

  /// Starts work on a thread of its own, under this job: it is stopped when this job is. See `SubJob`.
  template <class Work, detail::JobValue... Args>
    requires detail::JobValue<Work> && std::invocable<Work&, JobContext&, Args&...>
  auto Spawn(Work work, Args... args) const;

 private:
  JobId id_;
  std::stop_token stop_;
  std::shared_ptr<detail::ProgressSink> sink_;
  std::shared_ptr<std::atomic<JobId>> ids_;
};

/// Work that a job started on a further thread, and waits for itself. It is stopped and joined when it goes.
template <class R>
class SubJob {
 public:
  SubJob(const SubJob&) = delete;
  SubJob& operator=(const SubJob&) = delete;
  SubJob(SubJob&&) = default;
  SubJob& operator=(SubJob&&) = default;
  ~SubJob() {
    // The stop from the parent must not outlast the thread that it stops.
    parentStop_.reset();
  }

  JobId Id() const { return id_; }
  bool IsDone() const {
    const std::lock_guard lock(shared_->mutex);
    return shared_->done;
  }
  float Progress() const { return shared_->progress.load(); }
  void Stop() { thread_.request_stop(); }

  /// Waits for the end: its result, or what it threw.
  R Take() {
    std::unique_lock lock(shared_->mutex);
    shared_->ended.wait(lock, [this] { return shared_->done; });
    if (shared_->error) std::rethrow_exception(shared_->error);
    if constexpr (!std::is_void_v<R>) return std::move(*shared_->result);
  }

 private:
  friend class JobContext;

  struct Shared : detail::ProgressSink {
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    std::optional<detail::Stored<R>> result;
    std::exception_ptr error;
    std::atomic<float> progress = 0;

    void Report(JobId, float value) override { progress.store(value); }
    void End(std::optional<detail::Stored<R>> value, std::exception_ptr failure) {
      {
        const std::lock_guard lock(mutex);
        result = std::move(value);
        error = std::move(failure);
        done = true;
      }
      ended.notify_all();
    }
  };

  SubJob() = default;

  JobId id_ = 0;
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
  std::jthread thread_;
  std::unique_ptr<std::stop_callback<std::function<void()>>> parentStop_;
};

namespace detail {

/// Runs a job's work and hands its end to `end`: the value, or what it threw.
template <class Work, class... Args>
auto RunJob(Work& work, JobContext& context, std::tuple<Args...>& args) {
  using R = std::invoke_result_t<Work&, JobContext&, Args&...>;
  const auto call = [&](auto&... values) -> decltype(auto) { return std::invoke(work, context, values...); };
  if constexpr (std::is_void_v<R>) {
    std::apply(call, args);
    return Stored<R>{};
  } else {
    return Stored<R>(std::apply(call, args));
  }
}

}  // namespace detail

template <class Work, detail::JobValue... Args>
  requires detail::JobValue<Work> && std::invocable<Work&, JobContext&, Args&...>
auto JobContext::Spawn(Work work, Args... args) const {
  using R = std::invoke_result_t<Work&, JobContext&, Args&...>;
  SubJob<R> job;
  job.id_ = ++*ids_;
  job.thread_ = std::jthread([shared = job.shared_, id = job.id_, ids = ids_, work = std::move(work),
                              values = std::make_tuple(std::move(args)...)](std::stop_token stop) mutable {
    JobContext context(id, std::move(stop), shared, std::move(ids));
    try {
      shared->End(detail::RunJob(work, context, values), nullptr);
    } catch (...) {
      shared->End(std::nullopt, std::current_exception());
    }
  });
  job.parentStop_ = std::make_unique<std::stop_callback<std::function<void()>>>(
      stop_, [source = job.thread_.get_stop_source()]() mutable { source.request_stop(); });
  return job;
}

}  // namespace zen
