/*
 * Carries actions from any thread to the main thread. They wait in a locked queue, and the one
 * component, found through the `Registration` slot, drains it on each frame update. The static
 * `Action` forwards to that component, so `CreateInstance` has to come first.
 */
#include "games/levelpack/kit/threads/invoke_on_main_thread.h"

#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"

namespace zen::levelpack {
namespace {

struct Registration {
  Ref<InvokeOnMainThread> instance;
};

}  // namespace

void MainThreadQueue::QueueAction(Action action, std::any arg) {
  const std::lock_guard lock(lock_);
  entries_.emplace_back(std::move(action), std::move(arg));
}

void MainThreadQueue::RunQueued() {
  // The lock is not held while an action runs, so that an action may wait for a thread that is queueing.
  while (true) {
    std::pair<Action, std::any> entry;
    {
      const std::lock_guard lock(lock_);
      // An action queued by a running one is found here on the next turn, so an action that queues
      // itself again without a condition would keep this loop, and the frame, from ending.
      if (entries_.empty()) return;
      entry = std::move(entries_.front());
      entries_.pop_front();
    }
    // An empty function is taken off the queue and skipped, since calling it would throw.
    if (entry.first) Guarded([&] { entry.first(std::move(entry.second)); });
  }
}

InvokeOnMainThread& InvokeOnMainThread::CreateInstance() {
  Ref<InvokeOnMainThread>& instance = Slot<Registration>().instance;
  if (!instance) instance = Slot<Stage>().Persistent().AddChild("InvokeOnMainThread").Add<InvokeOnMainThread>();
  return *instance;
}

InvokeOnMainThread* InvokeOnMainThread::Instance() { return Slot<Registration>().instance.Get(); }

void InvokeOnMainThread::Action(MainThreadQueue::Action action, std::any arg) {
  InvokeOnMainThread* instance = Instance();
  if (!instance) {
    Log::Warning("[InvokeOnMainThread] No instance has been created: the action is dropped.");
    return;
  }
  instance->QueueAction(std::move(action), std::move(arg));
}

}  // namespace zen::levelpack
