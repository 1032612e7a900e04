#pragma once

#include <any>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

#include "engine/scene/component.h"

namespace zen::levelpack {

/// Actions with their arguments that any thread may queue, for the main thread to run in order.
class MainThreadQueue {
 public:
  using Action = std::function<void(std::any)>;

  /// From any thread.
  void QueueAction(MainThreadQueue::Action action, std::any arg);
  /// Main thread: runs the queued actions in the order they were queued, each taken off the queue before it runs, and
  /// those that they queue in turn. What an action throws is logged, and the others still run.
  void RunQueued();

 private:
  std::mutex lock_;
  std::deque<std::pair<Action, std::any>> entries_;
};

/// The kit's one queue to the main thread, emptied each frame. It lives across scene loads.
class InvokeOnMainThread : public Component {
 public:
  /// Main thread: makes the one object named "InvokeOnMainThread", unless it is there.
  static InvokeOnMainThread& CreateInstance();
  /// Null when none has been created.
  static InvokeOnMainThread* Instance();
  /// Main thread: queues on the instance; without one, logs and drops the action.
  static void Action(MainThreadQueue::Action action, std::any arg = {});

  void QueueAction(MainThreadQueue::Action action, std::any arg = {}) {
    queue_->QueueAction(std::move(action), std::move(arg));
  }
  /// What other threads are handed, for they reach no component.
  const std::shared_ptr<MainThreadQueue>& Queue() const { return queue_; }

 protected:
  void OnUpdate() override { queue_->RunQueued(); }

 private:
  std::shared_ptr<MainThreadQueue> queue_ = std::make_shared<MainThreadQueue>();
};

}  // namespace zen::levelpack
