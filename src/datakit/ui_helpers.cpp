/*
 * Scrolls lists to an item, tests whether nodes overlap a view, merges text maps, ties an
 * indicator to a screen's life and makes a tween awaitable. VerticalScrollTo measures once and
 * hands start and target to VerticalScrollProcess, which moves the content step by step. The
 * scroll and the screen watcher outlive the call that starts them, so both test their reference
 * again after each wait.
 */
#include "datakit/ui_helpers.h"

#include <stdexcept>

#include "datakit/kit_waits.h"
#include "engine/canvas/input.h"
#include "engine/canvas/scroll_view.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/scope_exit.h"

namespace zen::UIHelpers {
namespace {

Rect Normalised(const Rect& rect) { return {glm::min(rect.min, rect.max), glm::max(rect.min, rect.max)}; }

Rect ScaledAboutCentre(const Rect& rect, Vec2 factor) { return Rect::Around(rect.Center(), rect.Size() * factor); }

Task<> FollowScreen(Ref<Component> screen, std::shared_ptr<ProcessIndicator> indicator) {
  // Runs however the coroutine ends, so the indicator is not left active.
  const ScopeExit end([indicator] { indicator->Dispose(); });
  while (screen) co_await RealDelay(100ms);
}

// Holds only the task, so that a tween that dies uncompleted cancels the wait.
Task<Tween> AwaitCompletion(Tween tween, Task<> completed) {
  co_await completed;
  co_return tween;
}

}  // namespace

void Repeat(int count, const std::function<void(int)>& action) {
  for (int index = 0; index < count; ++index) action(index);
}

std::shared_ptr<TextMap> DictsMerge(const std::vector<std::shared_ptr<TextMap>>& maps) {
  std::vector<std::shared_ptr<TextMap>> present;
  for (const auto& map : maps) {
    if (map && !map->empty()) present.push_back(map);
  }
  // With one usable map the caller gets that same object, so writing to the result writes to the
  // input: {null, empty, A} gives A itself.
  if (present.size() < 2) return present.empty() ? nullptr : present.front();
  auto merged = std::make_shared<TextMap>();
  for (const auto& map : present) {
    for (const auto& [key, value] : *map) {
      if (merged->contains(key)) throw std::invalid_argument("The key \"" + key + "\" is in two of the maps");
      (*merged)[key] = value;
    }
  }
  return merged;
}

void VerticalScrollTo(Node& item, float padding, float time, std::optional<Curve> curve) {
  auto* scroll = item.GetInParents<ScrollView>();
  if (!scroll) return;
  Node& content = scroll->Content();
  if (scroll->GetNode().Height() > content.Height()) return;
  const Rect view = scroll->GetNode().WorldRect();
  const Rect shown = item.WorldRect();
  // World y grows upwards. This is negative while content lies hidden below the view, and its size
  // is how far the content may still rise.
  const float bottomRoom = content.WorldRect().min.y - view.min.y;
  const float topLine = view.max.y - padding;
  const float overshoot = shown.max.y - topLine;
  // A negative delta moves the content up. With the view's top at 400, padding 20 and the item's
  // top at 250, overshoot is -130; if bottomRoom is -100, the larger wins and the item stops at
  // 350.
  const float delta = std::max(overshoot, bottomRoom);
  const float from = content.WorldPosition().y;
  VerticalScrollProcess(*scroll, from, from - delta, time, std::move(curve));
  Log::Info("Scroll delta {} ({}) (from: {}, to: {} )", overshoot, bottomRoom, shown.max.y, topLine);
}

Task<> VerticalScrollProcess(Ref<ScrollView> scroll, float from, float to, float time, std::optional<Curve> curve) {
  if (!curve) curve = Curve();
  if (!scroll) co_return;
  scroll->SetVelocity(0);
  const Vec2 start = scroll->Content().WorldPosition();
  float progress = 0;
  // Makes the first step land on the target and keeps the division below from being by zero.
  if (time <= 0) progress = time = 1;
  while (true) {
    progress += static_cast<float>(Slot<Clock>().FrameTime().count()) / time;
    const float t = std::min(progress, 1.0f);
    scroll->Content().SetWorldPosition({start.x, from + (to - from) * (*curve)(t)});
    co_await RealDelay(1ms);
    if (!scroll || t >= 1 || Slot<Input>().IsPointerHeld()) co_return;
  }
}

bool IsVisibleAt(const Node& item, const Node& view, float expandHeightMnf, float expandWidthMnf) {
  // An expansion of 0.5 makes a view 200 high count as 300, 50 more at each edge. Normalising
  // keeps the comparisons valid when a negative factor swaps min and max.
  const Rect area = Normalised(ScaledAboutCentre(view.WorldRect(), {1 + expandWidthMnf, 1 + expandHeightMnf}));
  const Rect shown = Normalised(item.WorldRect());
  return shown.max.x > area.min.x && shown.min.x < area.max.x && shown.max.y > area.min.y && shown.min.y < area.max.y;
}

bool IsVisibleInScroll(const Node& item, float expandHeightMnf, float expandWidthMnf) {
  const auto* scroll = item.GetInParents<ScrollView>();
  return !scroll || IsVisibleAt(item, scroll->GetNode(), expandHeightMnf, expandWidthMnf);
}

std::shared_ptr<ProcessIndicator> LiveIndicator(Component& screen) {
  auto indicator = std::make_shared<ProcessIndicator>(true);
  // The coroutine holds its own share, so the indicator lives until the screen goes even if the
  // caller drops it.
  FollowScreen(screen, indicator);
  return indicator;
}

Task<Tween> IsComplete(Tween tween) {
  CompletionSource<> completed;
  tween.OnComplete([completed] { completed.Complete(); });
  return AwaitCompletion(std::move(tween), completed.GetTask());
}

}  // namespace zen::UIHelpers
