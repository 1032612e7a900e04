/*
 * Writes a count against its target into a label and flies the gems of cleared bricks to it.
 * FlyGem spaces its flights through lastTimeGemEnd_, moves the brick along two joined curves, and
 * on landing calls Increase, which refreshes the label and punches the gem target. The count
 * therefore changes when a gem lands, not when it takes off.
 */
#include "games/block_puzzle/views/value_counter.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/core/format.h"
#include "engine/core/runtime.h"
#include "games/block_puzzle/kerrowa_navigation.h"
#include "games/block_puzzle/views/brick.h"

namespace zen::BlockPuzzle {
namespace {

// Cubic curve from a at t = 0 to d at t = 1; b and c only pull it aside.
Vec2 Bezier(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
  const float u = 1 - t;
  return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}

}  // namespace

void AbstractValueCounter::SetValue(int value, std::optional<int> target) {
  value_ = value;
  if (target) targetValue_ = *target;
  Refresh();
}

void AbstractValueCounter::Refresh() {
  if (!counterText_) return;
  std::string text = mask;
  const auto put = [&](std::string_view key, int number) {
    if (const auto at = text.find(key); at != std::string::npos) text.replace(at, key.size(), std::to_string(number));
  };
  // Only the shown number is capped: a value of 7 against 5 reads "5/5" while value_ stays 7.
  put("{0}", std::min(value_, targetValue_));
  put("{1}", targetValue_);
  counterText_->SetText(text);
}

void AbstractValueCounter::Increase(int count) { SetValue(value_ + count); }

void GemCounter::Increase(int count) {
  AbstractValueCounter::Increase(count);
  // A punch still under way is left to finish, so gems landing close together do not stack
  // punches.
  if (gemTarget_ && !Tween::AnyRunning(*gemTarget_)) Tween::Punch(*gemTarget_, 0.3f, 250ms);
}

void GemCounter::FlyGem(NumberedBrick& brick) {
  Node& node = brick.GetNode();
  if (const auto navigation = KerrowaNavigation::Instance()) node.SetParent(navigation->GetNode(), Keep::PlaceOnScreen);
  const Seconds now = Slot<Clock>().GameTime();
  // With 200 ms flights and a 100 ms delay, a second gem sent at the same moment gets a start of
  // 200 - 200 + 100 = 100 ms from now.
  const Seconds start = std::max(now, lastTimeGemEnd_ - FlyAnimationTime + FlyAnimationDelay);
  lastTimeGemEnd_ = start + FlyAnimationTime;

  // Distances in bricks, so that the curve keeps its shape on any screen.
  const float unit = node.WorldRect().Width();
  const Vec2 from = node.WorldPosition();
  const Vec2 to = gemTarget_ ? gemTarget_->WorldPosition() : from;
  const float sum = (to.x - from.x) / unit;
  // The curve bulges towards the target's side; a nearly vertical flight, within a tenth of a
  // brick, picks its side by chance.
  float side = std::abs(sum) > 0.1f ? (sum >= 0 ? 1.0f : -1.0f) : (chance_.Value() > 0.5f ? 1.0f : -1.0f);
  // A random part of 0.4 scales the bulge by 0.8 to 1.2.
  if (FlyAnimationRandomPart > 0)
    side *= 1 - FlyAnimationRandomPart / 2 + FlyAnimationRandomPart * chance_.Range(0.0f, 1.0f);
  const Vec2 middle = (from + to) / 2.0f + Vec2{side * unit, 0};
  const Vec2 right{0.8f * side * unit, 0}, up{0, 0.8f * unit};
  const Seconds duration = lastTimeGemEnd_ - now;
  const Seconds delay = start - now;
  Tween::Scale(node, 0.7f, duration).Delay(delay);
  Tween::Run(node, duration,
             [&node, from, to, middle, right, up](float t) {
               // Each half of t is stretched to 0..1. The handles at the middle are opposite, down
               // and up by the same length, so the halves join without a kink.
               const Vec2 point = t < 0.5f ? Bezier(from, from + right, middle - up, middle, t * 2)
                                           : Bezier(middle, middle + up, to + right, to, t * 2 - 1);
               node.SetWorldPosition(point);
             })
      .Delay(delay)
      .Ease(Ease::Linear)
      .OnComplete([counter = Ref<GemCounter>(this), &node] {
        // The counter may be gone by the time the gem lands; the brick's node is destroyed either
        // way.
        if (counter) counter->Increase(1);
        node.Destroy();
      });
}

}  // namespace zen::BlockPuzzle
