#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace zen {

/// The tree of all nodes: the current scene, and over it the persistent ones. A slot. It runs the components' steps.
class Stage : public Object {
 public:
  Stage();
  ~Stage() override;

  /// As large as the window, in pixels.
  Node& Root() { return root_; }
  Node& Scene() { return scene_; }
  Node& Persistent() { return persistent_; }
  Vec2 WindowSize() const { return root_.Size(); }
  void SetWindowSize(Vec2 pixels) { root_.Pin(Anchor::kBottomLeft, pixels); }

  void RegisterScene(std::string name, Template build);
  /// Replaces the scene at the end of the frame: every destroy step of the old one, `SceneUnloaded`, every creation
  /// step of the new one, every start step. The last request of a frame wins; an unknown name is logged.
  void LoadScene(const std::string& name);
  bool IsLoadPending() const { return pendingScene_.has_value(); }
  const std::string& SceneName() const { return sceneName_; }
  Signal<const std::string&> SceneUnloaded;
  Signal<const std::string&> SceneLoaded;

  /// The first such component on any active node, or null.
  template <class T>
  T* Find() const {
    return root_.GetInChildren<T>();
  }

  std::size_t NodeCount() const { return nodeCount_; }

  void InvalidatePicture() {
    pictureChanged_ = true;
    ++pictureVersion_;
  }
  /// The whole stage is to be laid out again.
  void InvalidateLayout() { InvalidateLayoutOf(root_); }
  /// What the layout must look at again: the node, and as far up as what its size may change.
  void InvalidateLayoutOf(const Node& node);
  /// Whether anything has looked different since the last call.
  bool TakePictureChange() { return std::exchange(pictureChanged_, false); }
  /// Changes with every change that `TakePictureChange` tells of: while it stands, so does all that is drawn.
  std::uint64_t PictureVersion() const { return pictureVersion_; }
  /// The nodes whose size, children, active flag or layout components have changed since the last call, each once.
  std::vector<Node*> TakeLayoutChanges();
  /// Runs the resize steps that are due, and tells whether there were any. The layout calls it between its passes.
  bool DeliverResizes();

 private:
  friend class Component;
  friend class Node;

  using Components = std::vector<Ref<Component>>;

  void BuildWhole(const std::function<void()>& build, const std::function<void()>& discard);
  void RunCreationSteps();
  void RunStartSteps();
  static void RunUpdates(Components& components, void (Component::*step)());
  void Broadcast(const std::function<void(Component&)>& step);
  void NoteResize(Component& component);

  void EndFrame();
  void DestroyDoomed();
  bool RunDestroySteps();
  void Clear(Node& branch);
  void ChangeScene(const std::string& name);

  std::size_t nodeCount_ = 0;
  int buildDepth_ = 0;
  bool pictureChanged_ = true;
  std::uint64_t pictureVersion_ = 0;
  std::vector<Ref<const Node>> layoutChanges_;
  Components built_, starting_, updating_, lateUpdating_, resized_, removed_;
  std::vector<Ref<Node>> doomed_;
  std::map<std::string, Template> scenes_;
  std::optional<std::string> pendingScene_;
  std::string sceneName_;

  Node root_{*this, "stage"};
  Node& scene_ = root_.AddChild("scene");
  Node& persistent_ = root_.AddChild("persistent");
};

}  // namespace zen
