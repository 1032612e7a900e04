/*
 * Runs a job on a background thread and brings its end back to the main thread. `Worker::Run`
 * calls `Begin`, repeats `DoWork` until a stop is asked, stores a failure and then raises the
 * stopped flag. `WorkerBehaviour` polls that flag each frame, calls the finished callback and
 * destroys its node. Two mutexes split the shared state: one guards the flags, the error and the
 * stop token, the other the progress and the job context.
 */
#include "games/levelpack/kit/threads/worker.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/type_name.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"

namespace zen::levelpack {
namespace {

/// This platform keeps no stack trace with an exception: its kind stands in the trace's place.
std::string Describe(const std::exception& error) { return std::string(error.what()) + "\n" + TypeName(typeid(error)); }

}  // namespace

bool Worker::Stopping() const {
  const std::lock_guard lock(stopLock_);
  // The job's token is absent until `Run` stores it, so before that the worker's own flag alone
  // decides.
  return stopping_ || (jobStop_ && jobStop_->stop_requested());
}

bool Worker::Stopped() const {
  const std::lock_guard lock(stopLock_);
  return stopped_;
}

float Worker::Progress() const {
  const std::lock_guard lock(progressLock_);
  return progress_;
}

void Worker::SetProgress(float progress) {
  const std::lock_guard lock(progressLock_);
  progress_ = progress;
  // The context is set only while the job runs, so progress set before or after is stored without
  // a report. Reporting under the lock keeps `Run` from clearing the pointer in between.
  if (context_) context_->ReportProgress(progress);
}

std::string Worker::Error() const {
  const std::lock_guard lock(stopLock_);
  return error_;
}

void Worker::Stop() {
  const std::lock_guard lock(stopLock_);
  stopping_ = true;
}

void Worker::SetStopped() {
  {
    const std::lock_guard lock(stopLock_);
    stopped_ = true;
  }
  // The lock is released by now, so the callback may call `Stopped` or `Error`, which take the
  // same non-recursive mutex.
  if (!OnStopped) return;
  try {
    OnStopped();
  } catch (const std::exception& error) {
    const std::lock_guard lock(stopLock_);
    if (error_.empty()) error_ = Describe(error);
  }
}

bool Worker::TakeStart() {
  const std::lock_guard lock(stopLock_);
  // The first call swaps false for true and returns true; later calls find true and return false.
  return !std::exchange(started_, true);
}

void Worker::StartWorker(const Object& owner) {
  std::shared_ptr<Worker> self = weak_from_this().lock();
  if (!self) {
    Log::Error("[Worker] A worker that is not held by a shared pointer cannot run: its thread would outlive it.");
    return;
  }
  if (!TakeStart()) {
    Log::Warning("[Worker] A worker runs once: it has been started already.");
    return;
  }
  // The lambda's shared pointer keeps the worker alive for its thread, even when the caller lets
  // go of its own.
  Slot<Jobs>().Start(owner, [self = std::move(self)](JobContext& context) { self->Run(context); });
}

SubJob<void> Worker::StartWorker(Worker& parent) {
  const JobContext* context = nullptr;
  {
    const std::lock_guard lock(parent.progressLock_);
    context = parent.context_;
  }
  if (!context) throw std::logic_error("[Worker] A worker starts another only from inside its own run.");
  if (!TakeStart()) throw std::logic_error("[Worker] A worker runs once: it has been started already.");
  return context->Spawn([self = shared_from_this()](JobContext& context) { self->Run(context); });
}

void Worker::Run(const JobContext& context) {
  {
    const std::lock_guard lock(stopLock_);
    jobStop_ = context.StopToken();
  }
  {
    const std::lock_guard lock(progressLock_);
    context_ = &context;
  }
  std::string failure;
  try {
    Begin();
    while (!Stopping()) DoWork();
  } catch (const std::exception& error) {
    failure = Describe(error);
  } catch (...) {
    failure = "An exception that is not a std::exception\n";
  }
  {
    const std::lock_guard lock(progressLock_);
    context_ = nullptr;
  }
  // The failure is stored before `SetStopped`, so whoever sees `Stopped` hold can already read it
  // through `Error`.
  if (!failure.empty()) {
    const std::lock_guard lock(stopLock_);
    error_ = std::move(failure);
  }
  SetStopped();
}

WorkerBehaviour& WorkerBehaviour::StartWorker(std::shared_ptr<Worker> worker, Finished finishedCallback) {
  auto& behaviour = Slot<Stage>().Scene().AddChild("worker").Add<WorkerBehaviour>();
  behaviour.Run(std::move(worker), std::move(finishedCallback));
  return behaviour;
}

void WorkerBehaviour::Run(std::shared_ptr<Worker> worker, Finished finishedCallback) {
  if (!worker) {
    Log::Warning("[WorkerBehaviour] No worker to run on {}.", GetNode().Name());
    return;
  }
  if (!finishedCallback) Log::Warning("[WorkerBehaviour] The worker on {} has no finished callback.", GetNode().Name());
  worker_ = std::move(worker);
  finished_ = std::move(finishedCallback);
  worker_->StartWorker(*this);
}

void WorkerBehaviour::OnUpdate() {
  if (!worker_ || !worker_->Stopped()) return;
  // Emptying the member first makes the callback run once, while the local pointer keeps the
  // worker alive through it.
  const std::shared_ptr<Worker> worker = std::exchange(worker_, nullptr);
  if (finished_) Guarded([&] { finished_(*worker); });
  GetNode().Destroy();
}

}  // namespace zen::levelpack
