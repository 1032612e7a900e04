/*
 * Builds scene objects from a template, hides them while they are free and hands them out again
 * instead of building more. A new object is tagged with a PoolObject, listed and put through the
 * same return step as a used one, so GetObject readies both alike. The isInPool_ flag, not
 * visibility, decides what is free. ObjectSpawner draws from a pool of its own on a timer, and a
 * spawned object finds its way back through the tag's reference to its pool.
 */
#include "games/levelpack/kit/object_pool.h"

#include <ranges>

#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/scene/stage.h"
#include "games/levelpack/kit/ui_animation.h"

namespace zen::levelpack {

ObjectPool::ObjectPool(ObjectTemplate objectTemplate, int initialSize, Node& parent, PoolBehaviour poolBehaviour,
                       const KitPolicy& policy)
    : objectTemplate_(std::move(objectTemplate)),
      parent_(parent),
      poolBehaviour_(poolBehaviour),
      returnZeroesPosition_(policy.poolReturnZeroesPosition) {
  for (int made = 0; made < initialSize; ++made) CreateObject();
}

Node& ObjectPool::CreatePoolContainer(Node& containerParent, std::string name) {
  Node& container = Slot<Stage>().Scene().AddChild(std::move(name));
  container.SetActive(false);
  container.SetParent(containerParent, Keep::PlaceOnScreen);
  return container;
}

Node& ObjectPool::GetObject(Node* parent, bool* instantiated) {
  if (instantiated) *instantiated = false;
  // The search below dereferences the entries, so those whose object the scene has destroyed must
  // go first.
  std::erase_if(poolObjects_, [](const Ref<PoolObject>& item) { return !item; });
  const auto free = std::ranges::find_if(poolObjects_, [](const Ref<PoolObject>& item) { return item->isInPool_; });
  PoolObject* item = free != poolObjects_.end() ? free->Get() : nullptr;
  if (!item) {
    item = &CreateObject();
    if (instantiated) *instantiated = true;
  }
  Node& object = item->GetNode();
  if (poolBehaviour_ == PoolBehaviour::FadeGroup) {
    FadeGroup& group = object.GetOrAdd<FadeGroup>();
    group.SetAlpha(1);
    group.SetInteractable(true);
    group.SetBlocksPointers(true);
  } else {
    object.SetActive(true);
  }
  item->isInPool_ = false;
  if (parent) object.SetParent(*parent);
  return object;
}

void ObjectPool::ReturnObjectToPool(Node& object) {
  PoolObject* item = object.Get<PoolObject>();
  // Null both for a node without the tag and for one whose pool is gone; either way the node is
  // left alone.
  ObjectPool* pool = item ? item->Pool() : nullptr;
  if (!pool) {
    Log::Warning("[ObjectPool] ReturnToPool: The node {} does not belong to any pool.", object.Name());
    return;
  }
  pool->ReturnObjectToPool(*item);
}

void ObjectPool::ReturnObjectToPool(PoolObject& item) {
  Node& object = item.GetNode();
  if (parent_) object.SetParent(*parent_);
  if (poolBehaviour_ == PoolBehaviour::FadeGroup) {
    FadeGroup& group = item.fadeGroup_ ? *item.fadeGroup_ : object.GetOrAdd<FadeGroup>();
    group.SetAlpha(0);
    group.SetInteractable(false);
    group.SetBlocksPointers(false);
  } else {
    object.SetActive(false);
    if (returnZeroesPosition_) object.SetWorldPosition({0, 0});
  }
  item.isInPool_ = true;
}

void ObjectPool::ReturnChildObjectsToPool(Node& parent) {
  std::vector<Node*> children;
  // Copied first, since a returned child may move to its pool's parent and so change the list
  // being walked.
  for (const auto& child : parent.Children()) children.push_back(child.get());
  for (Node* child : std::views::reverse(children)) ReturnObjectToPool(*child);
}

void ObjectPool::ReturnAllObjectsToPool() {
  for (PoolObject* item : PoolObjects()) ReturnObjectToPool(*item);
}

void ObjectPool::DestroyAllObjects() {
  for (PoolObject* item : PoolObjects()) item->Remove();
  poolObjects_.clear();
}

std::vector<PoolObject*> ObjectPool::PoolObjects() const {
  std::vector<PoolObject*> items;
  for (const Ref<PoolObject>& item : poolObjects_) {
    if (item) items.push_back(item.Get());
  }
  return items;
}

PoolObject& ObjectPool::CreateObject() {
  // Made where it waits, so that in a container that shows nothing it first runs when it is taken: a rolling ball
  // made in the scene would join the physics, leave it and join it again.
  Node& home = parent_ ? *parent_ : Slot<Stage>().Scene();
  Node& object = home.Instantiate(objectTemplate_.name, objectTemplate_.build);
  auto& item = object.Add<PoolObject>();
  item.pool_ = *this;
  if (poolBehaviour_ == PoolBehaviour::FadeGroup) item.fadeGroup_ = object.GetOrAdd<FadeGroup>();
  poolObjects_.emplace_back(item);
  // Hides the new object and marks it free; GetObject then undoes both for its caller.
  ReturnObjectToPool(item);
  return item;
}

void SpawnObject::Die() { ObjectPool::ReturnObjectToPool(GetNode()); }

void SpawnObject::FadeIn(float duration) {
  CG().SetAlpha(0);
  UIAnimation::Alpha(CG(), 0, 1, duration).Play();
}

void SpawnObject::FadeOut(float duration) {
  UIAnimation& fade = UIAnimation::Alpha(CG(), 1, 0, duration);
  fade.OnAnimationFinished([](Node& object) { ObjectPool::ReturnObjectToPool(object); });
  fade.Play();
}

void ObjectSpawner::OnStart() {
  // The pool starts empty and grows on demand. Its parent is the spawner's own node, so objects
  // taken without a parent stay under it.
  spawnObjectPool_ =
      std::make_unique<ObjectPool>(spawnObjectTemplate_, 0, GetNode(), ObjectPool::PoolBehaviour::FadeGroup, policy_);
}

void ObjectSpawner::OnUpdate() {
  // The timer is set anew at each spawn, not added to: with a rate of 0.5 and frames of 0.2 it
  // runs 0.3, 0.1, -0.1, so the next spawn comes after 0.6 seconds and the overshoot of 0.1 is
  // dropped.
  timer_ -= static_cast<float>(Slot<Clock>().FrameTime().count());
  if (timer_ > 0) return;
  SpawnObject();
  timer_ = spawnRate_;
}

void ObjectSpawner::SpawnObject() {
  // Qualified, because inside this class the plain name means the method.
  if (auto* spawned = spawnObjectPool_->GetObject<levelpack::SpawnObject>()) spawned->Spawned();
}

}  // namespace zen::levelpack
