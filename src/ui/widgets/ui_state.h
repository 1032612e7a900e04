#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/animation/clip_player.h"
#include "engine/core/task.h"
#include "engine/scene/node.h"

namespace zen {

struct UIStateState {
  /// What is visible in this state.
  std::vector<Ref<Node>> Objects;
  std::optional<AnimationClip> InAnimation, OutAnimation;
};

/// The part of a `UIState` that does not depend on its keys.
class UIStateBase : public Object {
 protected:
  void AddState(UIStateState state) { values_.push_back(std::move(state)); }
  Task<> SetStateInternal(std::size_t state, Ref<ClipPlayer> animation, std::function<void()> callback);

 private:
  void ShowObjectsOf(std::size_t state) const;
  Task<> PlayAnimation(const std::optional<AnimationClip>& clip) const;

  std::vector<UIStateState> values_;
  std::optional<std::size_t> currentState_;
  Ref<ClipPlayer> animationComponent_;
  /// Counts the animated switches, so that each can tell when it has been superseded.
  unsigned animationProcess_ = 0;
};

/// Switches a piece of the interface between states, one for each key:
/// `selected_.Add(true, {.Objects = {frame}}).Add(false, {});` and later `selected_.SetState(true);`
template <class T>
class UIState : public UIStateBase {
 public:
  /// Of a key that is added twice, the first state counts.
  UIState& Add(T key, UIStateState state) {
    keys_.push_back(key);
    AddState(std::move(state));
    return *this;
  }

  /// Shows the state's objects and hides those of the others; or, given a player, only plays the old state's out-clip
  /// and then the new one's in-clip. The callback follows, unless the key is unknown or is the present one.
  void SetState(T key, Ref<ClipPlayer> animation = nullptr, std::function<void()> callback = {}) {
    if (std::exchange(currentKey_, key) == key) return;
    const auto found = std::ranges::find(keys_, key);
    if (found != keys_.end()) SetStateInternal(found - keys_.begin(), std::move(animation), std::move(callback));
  }

 private:
  std::vector<T> keys_;
  std::optional<T> currentKey_;
};

}  // namespace zen
