#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace zen {

class Node;

/// A piece of behaviour or appearance on a node, made by `Node::Add`. The engine calls its steps in the order below,
/// and logs what they throw.
class Component : public Object {
 public:
  /// Not yet known in the constructor.
  Node& GetNode() const { return *node_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on an active node: between its enable and disable steps.
  bool IsRunning() const { return running_; }

  /// Destroys this component alone, at the end of the frame.
  void Remove();
  void StopAllRoutines();

  /// A small number for the class of this object, the same for every object of it, given as the program first meets
  /// the class: what `ComponentAs` keeps its answers by.
  std::size_t ClassIndex() const { return classIndex_ != kUnknownClass ? classIndex_ : FindClassIndex(); }

 protected:
  /// Adds the nodes and components that this one is made of. It runs inside `Add`, before any of their creation steps.
  virtual void Build(Node&) {}

  /// Once the whole template stands, in built order, whether the node is active or not.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, after the first enabling and before the first update or drawing.
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  /// During layout, after the first enabling and whenever the node's size has changed.
  virtual void OnResized() {}
  virtual void OnDisable() {}
  /// Everything that is destroyed along with this component still exists.
  virtual void OnDestroy() {}

  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppFocus(bool /*focused*/) {}
  virtual void OnAppQuit() {}

 private:
  friend class Node;
  friend class Routine;
  friend class Stage;

  enum class Age { Built, Created, Started, Destroyed };

  /// Which of the frequent steps the class overrides: the others are never called.
  struct Wants {
    bool update = false, lateUpdate = false, resized = false;
  };

  static constexpr std::size_t kUnknownClass = std::numeric_limits<std::size_t>::max();

  bool IsDoomed() const;
  void SyncRunning();
  std::size_t FindClassIndex() const;

  Node* node_ = nullptr;
  Age age_ = Age::Built;
  Wants wants_;
  bool enabled_ = true;
  bool running_ = false;
  bool removed_ = false;
  bool resizeDue_ = false;
  mutable std::size_t classIndex_ = kUnknownClass;
  std::vector<std::weak_ptr<TaskState>> routines_;
};

}  // namespace zen
