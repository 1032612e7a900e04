#pragma once

#include <string>
#include <vector>

#include "engine/canvas/layers.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "games/levelpack/kit/kit_policy.h"
#include "games/levelpack/kit/ui_component.h"

namespace zen::levelpack {

/// What a pool makes its objects from. `size` is the size that `build` gives the object's rectangle, for those that
/// make room for an object before they have one, as a list does for its rows.
struct ObjectTemplate {
  std::string name;
  Template build;
  Vec2 size{0};
};

class ObjectPool;

/// Marks an object as one of a pool's.
class PoolObject : public Component {
 public:
  bool IsInPool() const { return isInPool_; }
  /// Null once the pool is gone.
  ObjectPool* Pool() const { return pool_.Get(); }

 private:
  friend class ObjectPool;

  bool isInPool_ = false;
  Ref<ObjectPool> pool_;
  /// In the fading mode, the group that hides the object.
  Ref<FadeGroup> fadeGroup_;
};

/// Objects made from one template, hidden when free and shown again instead of being made anew. Free objects wait
/// under `parent`, switched off, or on but see-through and untouchable. The pool gives none of them up; the scene
/// owns them.
class ObjectPool : public Object {
 public:
  enum class PoolBehaviour { ActiveFlag, FadeGroup };

  ObjectPool(ObjectTemplate objectTemplate, int initialSize, Node& parent, PoolBehaviour poolBehaviour,
             const KitPolicy& policy);

  /// A new object by that name under `containerParent`, switched off, so that nothing under it shows.
  static Node& CreatePoolContainer(Node& containerParent, std::string name);

  /// The earliest made of the free objects, or a new one; under `parent` when one is given, in local placement.
  Node& GetObject(Node* parent = nullptr, bool* instantiated = nullptr);
  /// The same, as the object's component of that type; null, with an error, when it has none.
  template <class T>
  T* GetObject(Node* parent = nullptr, bool* instantiated = nullptr) {
    Node& object = GetObject(parent, instantiated);
    T* component = object.Get<T>();
    if (!component) Log::Error("[ObjectPool] The object {} has no {}.", object.Name(), TypeName(typeid(T)));
    return component;
  }

  /// To its own pool; an object of none is left as it is, with a warning.
  static void ReturnObjectToPool(Node& object);
  void ReturnObjectToPool(PoolObject& item);
  /// Each child of `parent`, from the last to the first.
  static void ReturnChildObjectsToPool(Node& parent);
  /// Free or not.
  void ReturnAllObjectsToPool();
  /// Forgets every object: they stay where they are, as they are, no longer pooled.
  void DestroyAllObjects();

  /// In order of making, without those the scene has destroyed.
  std::vector<PoolObject*> PoolObjects() const;

 private:
  PoolObject& CreateObject();

  ObjectTemplate objectTemplate_;
  std::vector<Ref<PoolObject>> poolObjects_;
  Ref<Node> parent_;
  PoolBehaviour poolBehaviour_;
  bool returnZeroesPosition_;
};

/// An object that a spawner makes: it fades in and out, and gives itself back.
class SpawnObject : public UiComponent {
 public:
  /// Told each time the spawner hands it out.
  virtual void Spawned() {}

  /// Back to its pool.
  void Die();
  void FadeIn(float duration);
  /// Back to its pool when faded out.
  void FadeOut(float duration);
  Node* ParentRectT() const { return GetNode().Parent(); }
};

/// Makes an object from its pool every `spawnRate` seconds, the first in its first frame. The objects show under the
/// spawner.
class ObjectSpawner : public UiComponent {
 public:
  ObjectSpawner(ObjectTemplate spawnObjectTemplate, float spawnRate, const KitPolicy& policy)
      : spawnObjectTemplate_(std::move(spawnObjectTemplate)), spawnRate_(spawnRate), policy_(policy) {}

  ObjectPool* SpawnObjectPool() const { return spawnObjectPool_.get(); }

 protected:
  void OnStart() override;
  void OnUpdate() override;
  virtual void SpawnObject();

 private:
  ObjectTemplate spawnObjectTemplate_;
  float spawnRate_;
  const KitPolicy& policy_;
  std::unique_ptr<ObjectPool> spawnObjectPool_;
  float timer_ = 0;
};

}  // namespace zen::levelpack
