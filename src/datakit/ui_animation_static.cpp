/*
 * Plays a clip over a list of views by queueing it on each one's clip player, with real-time waits
 * between them and a last wait for the clip itself. The single-view overload is a list of one
 * without a pause.
 */
#include "datakit/ui_animation_static.h"

#include "datakit/kit_waits.h"
#include "engine/animation/state_machine.h"
#include "engine/core/waits.h"

namespace zen::UIAnimationStatic {

Task<> PlayAnimationOn(std::vector<Ref<Node>> items, std::optional<AnimationClip> clip, float delay,
                       std::function<void()> callback) {
  if (clip) {
    std::optional<Seconds> lastLength;
    for (const auto& item : items) {
      if (item) {
        ClipPlayer& player = GetAnimationOnItem(*item);
        // The lookup goes by name, so a different clip is not added when the player already has
        // one of that name.
        if (!player.Find(clip->name)) player.Add(*clip);
        player.PlayQueued(clip->name);
        lastLength = clip->length;
      }
      co_await RealDelay(datakit::Milliseconds(delay));
    }
    // Three items 0.1 s apart and a clip of 0.5 s give 300 + 510 ms before the callback. If every
    // item was gone, this wait is skipped.
    if (lastLength) co_await RealDelay(datakit::Milliseconds(lastLength->count()) + 10ms);
  }
  if (callback) callback();
}

Task<> PlayAnimationOn(Node& item, std::optional<AnimationClip> clip, std::function<void()> callback) {
  return PlayAnimationOn({Ref<Node>(item)}, std::move(clip), 0, std::move(callback));
}

ClipPlayer& GetAnimationOnItem(Node& item) { return item.GetOrAdd<ClipPlayer>(); }

void FinishAnimationsOn(Node& subject) {
  for (StateMachine* machine : subject.GetAllInChildren<StateMachine>()) machine->Finish();
  for (ClipPlayer* player : subject.GetAllInChildren<ClipPlayer>()) {
    if (player->IsEnabled()) player->Finish();
  }
}

}  // namespace zen::UIAnimationStatic
