/*
 * Drives the components' lives from the phases of the frame loop. A component's `age_` only moves
 * forward here, from created to started to destroyed, and decides which steps it still gets. Work
 * is queued in lists of references, which are checked for null because their target may be gone by
 * the time they are read. Destruction and scene changes wait for the end of the frame, so that no
 * step loses a node or component while it runs.
 */
#include "engine/scene/stage.h"

#include <algorithm>

#include <malloc.h>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/scope_exit.h"

namespace zen {

Stage::Stage() {
  SetWindowSize({360, 720});
  auto& loop = Slot<FrameLoop>();
  loop.At(Phase::Start).Connect(*this, &Stage::RunStartSteps);
  loop.At(Phase::Update).Connect(*this, [this] { RunUpdates(updating_, &Component::OnUpdate); });
  loop.At(Phase::LateUpdate).Connect(*this, [this] { RunUpdates(lateUpdating_, &Component::OnLateUpdate); });
  loop.At(Phase::Destruction).Connect(*this, &Stage::EndFrame);
  loop.PauseChanged.Connect(*this, [this](bool paused) { Broadcast([=](Component& c) { c.OnAppPause(paused); }); });
  loop.FocusChanged.Connect(*this, [this](bool focused) { Broadcast([=](Component& c) { c.OnAppFocus(focused); }); });
  loop.Quitting.Connect(*this, [this] { Broadcast(&Component::OnAppQuit); });
  // The scene goes first, so its destroy steps still find the persistent nodes.
  loop.Ending.Connect(*this, [this] {
    Clear(scene_);
    Clear(persistent_);
  });
}

// `root_` is declared after the lists and so is destroyed before them: they still exist while the
// tree comes down.
Stage::~Stage() { root_.ExpireTree(); }

void Stage::RegisterScene(std::string name, Template build) { scenes_[std::move(name)] = std::move(build); }

void Stage::LoadScene(const std::string& name) {
  if (!scenes_.contains(name)) return Log::Error("There is no scene '{}'", name);
  pendingScene_ = name;
}

// Builds may nest, and only the outermost one runs the creation steps, once everything is in
// place. When a build throws, `discard` runs before `finish`, so the creation steps pass over
// whatever it doomed.
void Stage::BuildWhole(const std::function<void()>& build, const std::function<void()>& discard) {
  ++buildDepth_;
  const ScopeExit finish([this] {
    if (--buildDepth_ == 0) RunCreationSteps();
  });
  try {
    build();
  } catch (...) {
    discard();
    throw;
  }
}

void Stage::RunCreationSteps() {
  // Taken out first, because `OnCreate` may build more. The depth is 0 again by then, so such a
  // build runs its own creation steps before it returns.
  const Components built = std::exchange(built_, {});
  for (const auto& component : built) {
    if (!component || component->IsDoomed()) continue;
    component->age_ = Component::Age::Created;
    if (component->wants_.update) updating_.push_back(component);
    if (component->wants_.lateUpdate) lateUpdating_.push_back(component);
    Guarded([&] { component->OnCreate(); });
  }
  // A second pass, so that no component is set running before the whole build has had its
  // `OnCreate`.
  for (const auto& component : built) {
    if (component) component->SyncRunning();
  }
}

void Stage::RunStartSteps() {
  // `OnStart` may list further components, and these start in the same call.
  while (!starting_.empty()) {
    for (const auto& component : std::exchange(starting_, {})) {
      if (!component || !component->running_ || component->age_ != Component::Age::Created) continue;
      if (component->IsDoomed()) continue;
      // Set before the step, so a component that is listed twice starts once.
      component->age_ = Component::Age::Started;
      Guarded([&] { component->OnStart(); });
    }
  }
}

// By index, because a step may add components.
void Stage::RunUpdates(Components& components, void (Component::*step)()) {
  std::erase(components, nullptr);
  for (std::size_t index = 0; index < components.size(); ++index) {
    // Refers to the component and not to the list's element, so it survives the list growing. A
    // component added by a step is reached in this loop but passed over, as it has not started.
    Component& component = *components[index];
    if (component.running_ && component.age_ == Component::Age::Started && !component.IsDoomed()) {
      Guarded([&] { (component.*step)(); });
    }
  }
}

void Stage::Broadcast(const std::function<void(Component&)>& step) {
  for (Component* component : root_.ComponentsBelow(Search::ActiveOnly)) {
    if (component->running_) Guarded([&] { step(*component); });
  }
}

void Stage::NoteResize(Component& component) {
  // The flag keeps a component from being listed twice before its next delivery.
  if (component.wants_.resized && !std::exchange(component.resizeDue_, true)) resized_.emplace_back(component);
}

void Stage::InvalidateLayoutOf(const Node& node) {
  InvalidatePicture();
  if (!std::exchange(node.layoutDue_, true)) layoutChanges_.emplace_back(node);
}

// A node lists itself from its const members, but the stage owns every node.
std::vector<Node*> Stage::TakeLayoutChanges() {
  std::vector<Node*> changed;
  changed.reserve(layoutChanges_.size());
  for (const auto& reference : std::exchange(layoutChanges_, {})) {
    const Node* node = reference.Get();
    if (!node) continue;
    node->layoutDue_ = false;
    changed.push_back(const_cast<Node*>(node));
  }
  return changed;
}

// Returns true even if every component that was due has since gone or stopped running.
bool Stage::DeliverResizes() {
  const Components due = std::exchange(resized_, {});
  for (const auto& component : due) {
    if (!component) continue;
    // Cleared before the step, so that a resize caused by `OnResized` is listed for the next call.
    component->resizeDue_ = false;
    if (component->running_) Guarded([&] { component->OnResized(); });
  }
  return !due.empty();
}

void Stage::EndFrame() {
  // What was created since the start phase still gets its start step before the doomed are
  // destroyed.
  RunStartSteps();
  DestroyDoomed();
  if (!pendingScene_) return;
  // The request is cleared before the change, so a `LoadScene` made while the new scene is built
  // stays pending until the next frame's end.
  ChangeScene(*std::exchange(pendingScene_, std::nullopt));
  RunStartSteps();
  DestroyDoomed();
}

void Stage::DestroyDoomed() {
  while (!doomed_.empty() || !removed_.empty()) {
    // Destroy steps may doom more, or add to what is doomed.
    while (RunDestroySteps()) continue;
    for (const auto& reference : std::exchange(removed_, {})) {
      Component* component = reference.Get();
      if (!component) continue;
      component->Expire();
      auto& siblings = component->node_->components_;
      const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
      // Holds the component until the end of the loop body, so its destructor runs when the list
      // of siblings is already whole again.
      const auto last = std::move(*place);
      siblings.erase(place);
    }
    for (const auto& reference : std::exchange(doomed_, {})) {
      Node* node = reference.Get();
      if (!node) continue;
      node->ExpireTree();
      node->Detach();
    }
  }
}

// Runs the destroy steps that are new since the last call, and returns false once there are none.
bool Stage::RunDestroySteps() {
  std::vector<Component*> dying;
  for (const auto& component : removed_) {
    if (component) dying.push_back(component.Get());
  }
  for (const auto& node : doomed_) {
    if (node) node->CollectComponents(Search::All, dying);
  }
  std::vector<Component*> created;
  for (Component* component : dying) {
    // A component that was removed and also lies below a doomed node is collected twice, but its
    // age is `Destroyed` the second time, so it gets one `OnDestroy`. One that was never created
    // gets none.
    const auto age = std::exchange(component->age_, Component::Age::Destroyed);
    if (age == Component::Age::Created || age == Component::Age::Started) created.push_back(component);
  }
  // All of them are synced before the first `OnDestroy` runs.
  for (Component* component : created) component->SyncRunning();
  for (Component* component : created) Guarded([&] { component->OnDestroy(); });
  return !created.empty();
}

void Stage::Clear(Node& branch) {
  // Repeats because destroy steps may add new nodes or components to the branch.
  while (!branch.children_.empty() || !branch.components_.empty()) {
    for (const auto& component : branch.components_) component->Remove();
    branch.DestroyChildren();
    DestroyDoomed();
  }
}

void Stage::ChangeScene(const std::string& name) {
  Clear(scene_);
  // The name is empty before the first scene, when there is nothing to report as unloaded.
  if (!sceneName_.empty()) SceneUnloaded.Raise(sceneName_);
  // The allocator keeps what a scene freed for later, so that without this every game visited would add to the app's
  // memory, which is the most that any scene takes at once.
  malloc_trim(0);
  sceneName_ = name;
  Guarded([&] { BuildWhole([&] { scenes_.at(name)(scene_); }, [&] { scene_.DestroyChildren(); }); });
  SceneLoaded.Raise(name);
}

}  // namespace zen
