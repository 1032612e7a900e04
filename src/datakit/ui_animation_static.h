#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/scene/node.h"

/// One clip played on views one after another, and a way to jump a whole tree's animations to their end.
namespace zen::UIAnimationStatic {

/// Queues the clip on each item in turn, `delay` seconds apart (after the last one too), and calls back once the last
/// one has had the clip's length and 10 ms more. Without a clip it calls back at once. It cannot be cancelled; an item
/// that is gone by its turn is passed over, and the callback should be tied to its owner.
Task<> PlayAnimationOn(std::vector<Ref<Node>> items, std::optional<AnimationClip> clip, float delay,
                       std::function<void()> callback = {});
Task<> PlayAnimationOn(Node& item, std::optional<AnimationClip> clip, std::function<void()> callback = {});

/// The item's clip player, added when it has none.
ClipPlayer& GetAnimationOnItem(Node& item);

/// Every state machine and clip player on the active nodes of the subject's tree jumps to the end of what it plays,
/// unless that loops.
void FinishAnimationsOn(Node& subject);

}  // namespace zen::UIAnimationStatic

namespace zen {

/// A clip and the pause between the items that it is played on, as a view keeps them.
struct UIAnimationForSet {
  std::optional<AnimationClip> clipItem;
  float delayEachItem = 0;

  Task<> PlayOn(std::vector<Ref<Node>> items, std::function<void()> callback = {}) const {
    return UIAnimationStatic::PlayAnimationOn(std::move(items), clipItem, delayEachItem, std::move(callback));
  }
  Task<> PlayOn(Node& item, std::function<void()> callback = {}) const {
    return UIAnimationStatic::PlayAnimationOn(item, clipItem, std::move(callback));
  }
};

}  // namespace zen
