/*
 * Works out whether a component runs from its own switch, its age and its node, calls the enable
 * or disable step when that changes, and queues removal with the stage.
 */
#include "engine/scene/component.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/core/guarded.h"
#include "engine/core/task_state.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"

namespace zen {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  SyncRunning();
}

void Component::Remove() {
  if (!std::exchange(removed_, true)) node_->stage_.removed_.emplace_back(this);
}

void Component::StopAllRoutines() { CancelTasks(routines_); }

bool Component::IsDoomed() const { return removed_ || node_->IsDoomed(); }

void Component::SyncRunning() {
  const bool running = enabled_ && (age_ == Age::Created || age_ == Age::Started) && node_->IsActive();
  // Stored before any step is called, so a step that switches the component again compares against
  // the new state.
  if (std::exchange(running_, running) == running) return;
  Stage& stage = node_->stage_;
  stage.InvalidateLayoutOf(*node_);
  if (!running) return Guarded([this] { OnDisable(); });
  if (age_ == Age::Created) stage.starting_.emplace_back(this);
  stage.NoteResize(*this);
  Guarded([this] { OnEnable(); });
}

// Only the main thread touches components.
std::size_t Component::FindClassIndex() const {
  static std::unordered_map<const std::type_info*, std::size_t> indices;
  // The size is read before the insertion: the first class gets 0, the next 1.
  return classIndex_ = indices.try_emplace(&typeid(*this), indices.size()).first->second;
}

}  // namespace zen
