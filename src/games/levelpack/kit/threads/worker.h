#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>

#include "engine/core/jobs.h"
#include "engine/scene/component.h"

namespace zen::levelpack {

/// A background job on a thread of its own: `Begin` once, then `DoWork` again and again until a stop is asked. Its
/// flags and progress are shared with other threads under locks. A worker runs once, and touches no node: what it
/// makes, it keeps in its own members, which the main thread reads once `Stopped` holds.
///
/// Made with `std::make_shared`, for its thread holds it while it runs.
class Worker : public std::enable_shared_from_this<Worker> {
 public:
  Worker() = default;
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;
  virtual ~Worker() = default;

  /// A stop was asked: by `Stop`, or by the end of what the worker's thread belongs to.
  bool Stopping() const;
  /// The thread is done with the job: after its last step, also after a failure.
  bool Stopped() const;
  float Progress() const;
  /// Also reports the value to the main thread, as the progress of the job.
  void SetProgress(float progress);
  /// What `Begin` or `DoWork` threw: its message, a line feed and its kind; empty while none did.
  std::string Error() const;

  /// The run ends after the step in progress; a long step polls `Stopping` to end early. A job that is done stops
  /// itself.
  void Stop();

  /// Runs on the worker's thread after `Stopped` reads true; it must not touch the engine. Set it before starting.
  std::function<void()> OnStopped;

  /// Starts the run on a thread of its own, as a job of `owner`: when that goes, the worker is stopped and its
  /// thread joined. Main thread only.
  void StartWorker(const Object& owner);
  /// From inside another worker's run, on its thread: a thread under that worker's, stopped with it and joined when
  /// the handle goes. Throws `std::logic_error` when `parent` is not running, or this one was started.
  SubJob<void> StartWorker(Worker& parent);

 protected:
  /// One step of the job.
  virtual void DoWork() = 0;
  /// The set-up, once, on the worker's thread.
  virtual void Begin() = 0;
  virtual void SetStopped();

 private:
  void Run(const JobContext& context);
  /// Claims the single run; false on a second start.
  bool TakeStart();

  mutable std::mutex stopLock_;
  bool started_ = false, stopping_ = false, stopped_ = false;
  std::string error_;
  std::optional<std::stop_token> jobStop_;

  mutable std::mutex progressLock_;
  float progress_ = 0;
  const JobContext* context_ = nullptr;
};

/// Hosts a worker on an object of its own and brings its end back to the main thread: in the first frame after the
/// worker has stopped, the finished callback runs once and the object goes. Destroying the object first stops the
/// worker and waits for its thread; the callback then never runs.
class WorkerBehaviour : public Component {
 public:
  using Finished = std::function<void(Worker&)>;

  /// On a new object named "worker" in the current scene.
  static WorkerBehaviour& StartWorker(std::shared_ptr<Worker> worker, Finished finishedCallback);
  void Run(std::shared_ptr<Worker> worker, Finished finishedCallback);

  Worker* GetWorker() const { return worker_.get(); }

 protected:
  void OnUpdate() override;

 private:
  std::shared_ptr<Worker> worker_;
  Finished finished_;
};

}  // namespace zen::levelpack
