#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/component_cast.h"
#include "engine/scene/rectangle.h"

namespace zen {

class Stage;

/// Builds nodes and components on and under the node that it is given.
using Template = std::function<void(Node&)>;

/// What stays as it is when a node changes its parent.
enum class Keep { Anchoring, PlaceOnScreen };
/// Whether a search passes over inactive nodes.
enum class Search { ActiveOnly, All };

/// A named rectangle in the scene tree, which owns its children and its components. Later siblings lie on top.
class Node final : public Object, public Rectangle {
 public:
  Node(Stage& stage, std::string name);
  ~Node() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  Node& AddChild(std::string name);
  /// Adds a child and builds it whole; only then do the creation steps of its components run.
  Node& Instantiate(std::string name, const Template& build);

  /// Its creation step runs inside this call, or, while a template is being built, when that is whole.
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    Adopt(std::move(owned), WantsOf<T>());
    return component;
  }

  Node* Parent() const { return parent_; }
  /// Not to be held across code that may add or move children.
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  /// Whether `ancestor` is this node or lies above it.
  bool IsWithin(const Node& ancestor) const;
  void SetParent(Node& parent, Keep keep = Keep::Anchoring);
  int SiblingIndex() const;
  /// The index is clamped.
  void SetSiblingIndex(int index);
  void BringToFront();
  /// Moves the node out of its scene, so that it survives scene changes.
  void MakePersistent();

  /// This node and all above it are switched on.
  bool IsActive() const { return active_; }
  bool IsActiveSelf() const { return activeSelf_; }
  void SetActive(bool active);

  /// Takes effect at the end of the frame; until then the node's components neither start nor update.
  void Destroy();
  void DestroyChildren();
  bool IsDoomed() const;

  /// Announces that the node looks different, so that the frame is drawn.
  void InvalidatePicture() const;
  /// Announces that the size it asks for may be different, so that the layout runs and the frame is drawn.
  void InvalidateLayout() const;

  /// The first component that is a `T`, which may be an interface; or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* found = ComponentAs<T>(component.get())) return found;
    }
    return nullptr;
  }

  /// Throws `MissingObjectError` when there is none.
  template <class T>
  T& Require() const {
    if (T* found = Get<T>()) return *found;
    ThrowMissing(typeid(T));
  }

  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }

  /// On this node or the nearest above it.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }

  /// On this node or below it, in drawing order.
  template <class T>
  std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
    std::vector<T*> all;
    for (Component* component : ComponentsBelow(search)) {
      if (auto* found = ComponentAs<T>(component)) all.push_back(found);
    }
    return all;
  }

  template <class T>
  T* GetInChildren(Search search = Search::ActiveOnly) const {
    const auto all = GetAllInChildren<T>(search);
    return all.empty() ? nullptr : all.front();
  }

  /// The first node of that name below this one, or null.
  Node* Find(std::string_view name, Search search = Search::All) const;

 private:
  friend class Component;
  friend class Stage;

  // An override changes the type of the member's address, or hides it.
  template <class T>
  static constexpr Component::Wants WantsOf() {
    using Inherited = void (Component::*)();
    return {.update = !requires {requires std::same_as<decltype(&T::OnUpdate), Inherited>;
  }
  , .lateUpdate = !requires { requires std::same_as<decltype(&T::OnLateUpdate), Inherited>; },
      .resized = !requires { requires std::same_as<decltype(&T::OnResized), Inherited>; }
};
}  // namespace zen

void OnMoved() override;
void OnSizeChanged() override;

void Adopt(std::unique_ptr<Component> component, Component::Wants wants);
std::unique_ptr<Node> Detach();
void SyncActive();
void UpdateActive(std::vector<Component*>& affected);
std::vector<Component*> ComponentsBelow(Search search) const;
void CollectComponents(Search search, std::vector<Component*>& into) const;
void ExpireTree();
[[noreturn]] void ThrowMissing(const std::type_info& type) const;

Stage& stage_;
std::string name_;
Node* parent_ = nullptr;
std::vector<std::unique_ptr<Component>> components_;
std::vector<std::unique_ptr<Node>> children_;
bool activeSelf_ = true;
bool active_ = true;
bool doomed_ = false;
/// Listed among the stage's layout changes.
mutable bool layoutDue_ = false;
}
;

}  // namespace zen
