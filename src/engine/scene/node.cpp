/*
 * Keeps the scene tree, in which each node owns its children and components. The flag active_
 * caches whether a node and all above it are switched on; SetActive and SetParent bring it up to
 * date through SyncActive, which then lets the affected components start or stop running. Destroy
 * only marks the node and queues it with the stage, so it stays in the tree for the time being.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/core/type_name.h"
#include "engine/scene/stage.h"

namespace zen {

Node::Node(Stage& stage, std::string name) : stage_(stage), name_(std::move(name)) { ++stage_.nodeCount_; }

Node::~Node() { --stage_.nodeCount_; }

Node& Node::AddChild(std::string name) {
  Node& child = *children_.emplace_back(std::make_unique<Node>(stage_, std::move(name)));
  child.parent_ = this;
  child.active_ = active_;
  child.PlaceIn(*this);
  InvalidateLayout();
  return child;
}

Node& Node::Instantiate(std::string name, const Template& build) {
  Node& child = AddChild(std::move(name));
  stage_.BuildWhole([&] { build(child); }, [&] { child.Destroy(); });
  return child;
}

void Node::Adopt(std::unique_ptr<Component> owned, Component::Wants wants) {
  Component& component = *components_.emplace_back(std::move(owned));
  component.node_ = this;
  component.wants_ = wants;
  // Listed before Build runs, so that the component comes ahead of those that its Build adds.
  stage_.built_.emplace_back(component);
  stage_.BuildWhole([&] { component.Build(*this); }, [&] { component.Remove(); });
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Node::SetParent(Node& parent, Keep keep) {
  if (&parent == parent_) return;
  // Checked before anything moves, so that a throw leaves the tree as it was.
  if (parent.IsWithin(*this)) throw std::logic_error(fmt::format("Node '{}' cannot lie within itself", name_));
  // Detach finds the old siblings through parent_, so parent_ may change only afterwards.
  parent.children_.push_back(Detach());
  parent_ = &parent;
  if (keep == Keep::PlaceOnScreen) {
    KeepPlaceIn(parent);
  } else {
    PlaceIn(parent);
  }
  parent.InvalidateLayout();
  SyncActive();
}

// Needs a parent. The caller must put the returned pointer into a list of children, or the node is
// destroyed with it; parent_ still names the old parent.
std::unique_ptr<Node> Node::Detach() {
  InvalidateLayout();
  if (active_) parent_->InvalidateLayout();
  const auto place = parent_->children_.begin() + SiblingIndex();
  auto self = std::move(*place);
  parent_->children_.erase(place);
  return self;
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  auto& siblings = parent_->children_;
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (index == SiblingIndex()) return;
  auto self = Detach();
  // The index counts without the node itself: in A B C D, moving A to 2 leaves B C D and gives B C
  // A D.
  siblings.insert(siblings.begin() + index, std::move(self));
}

// With three siblings this asks for 3, which is clamped to 2, the last place.
void Node::BringToFront() { SetSiblingIndex(static_cast<int>(parent_->children_.size())); }

void Node::MakePersistent() { SetParent(stage_.Persistent()); }

void Node::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) != active) SyncActive();
}

// All the flags change before any component hears of it, so that each finds the tree consistent.
void Node::SyncActive() {
  const bool wasActive = active_;
  std::vector<Component*> affected;
  UpdateActive(affected);
  if (active_ != wasActive) stage_.InvalidateLayoutOf(*this);
  for (Component* component : affected) {
    // Read afresh here, because a step called for an earlier component may have switched the node
    // again.
    if (!component->node_->active_) component->StopAllRoutines();
    component->SyncRunning();
  }
}

void Node::UpdateActive(std::vector<Component*>& affected) {
  const bool active = activeSelf_ && (!parent_ || parent_->active_);
  // An unchanged node ends the descent, since the nodes below depend on it only through active_;
  // switching on a child of an inactive parent stops here.
  if (std::exchange(active_, active) == active) return;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->UpdateActive(affected);
}

void Node::Destroy() {
  if (!std::exchange(doomed_, true)) stage_.doomed_.emplace_back(this);
}

void Node::DestroyChildren() {
  for (const auto& child : children_) child->Destroy();
}

bool Node::IsDoomed() const { return doomed_ || (parent_ && parent_->IsDoomed()); }

void Node::InvalidatePicture() const {
  if (active_) stage_.InvalidatePicture();
}

void Node::InvalidateLayout() const {
  if (active_) stage_.InvalidateLayoutOf(*this);
}

Node* Node::Find(std::string_view name, Search search) const {
  for (const auto& child : children_) {
    if (search == Search::ActiveOnly && !child->active_) continue;
    if (child->name_ == name) return child.get();
    // Depth first: a match deep under the first child wins over a later direct child.
    if (Node* found = child->Find(name, search)) return found;
  }
  return nullptr;
}

void Node::OnMoved() { InvalidatePicture(); }

void Node::OnSizeChanged() {
  InvalidateLayout();
  for (const auto& component : components_) stage_.NoteResize(*component);
  for (const auto& child : children_) child->UpdateSize();
}

std::vector<Component*> Node::ComponentsBelow(Search search) const {
  std::vector<Component*> all;
  CollectComponents(search, all);
  return all;
}

void Node::CollectComponents(Search search, std::vector<Component*>& into) const {
  if (search == Search::ActiveOnly && !active_) return;
  for (const auto& component : components_) into.push_back(component.get());
  for (const auto& child : children_) child->CollectComponents(search, into);
}

// By index, because unwinding a coroutine runs its guards, which may do anything.
void Node::ExpireTree() {
  // The size is read in each pass, so a component added during the loop expires too.
  for (std::size_t index = 0; index < components_.size(); ++index) components_[index]->Expire();
  for (std::size_t index = 0; index < children_.size(); ++index) children_[index]->ExpireTree();
  Expire();
}

void Node::ThrowMissing(const std::type_info& type) const {
  throw MissingObjectError(fmt::format("Node '{}' has no {}", name_, TypeName(type)));
}

}  // namespace zen
