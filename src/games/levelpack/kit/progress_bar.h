#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "games/levelpack/kit/kit_policy.h"

namespace zen::levelpack {

/// A bar whose width shows a fraction of its fill area's. The width is set at the end of the frame, once the layout
/// has given the fill area its size.
class ProgressBar : public Component {
 public:
  explicit ProgressBar(const KitPolicy& policy) : policy_(policy) {}

  /// The rectangle whose width is the full bar.
  Ref<Node> barFillArea;
  /// The rectangle whose width is set.
  Ref<Node> bar;
  /// The width at 0; in a game that clamps, also the least.
  float minSize = 60;

  /// A bar that is out of sight, in a game that waits, shows the last value set once it is in sight.
  void SetProgress(float progress);
  void SetProgressAnimated(float fromProgress, float toProgress, float animDuration, float startDelay,
                           std::function<void()> onComplete = {});
  float GetBarWidth(float progress) const;

 protected:
  void OnUpdate() override;

 private:
  Routine SetNextFrame(float progress);

  const KitPolicy& policy_;
  bool setOnUpdate_ = false;
  float setProgress_ = 0;
};

/// A ring made of two halves that turn in turn: the first over the first half of the range, the second after it.
class ProgressRing : public Component {
 public:
  ProgressRing(Node& firstHalf, Node& secondHalf) : firstHalf_(firstHalf), secondHalf_(secondHalf) {}

  void SetProgress(float percent);

 protected:
  void OnCreate() override { SetProgress(0); }

 private:
  Ref<Node> firstHalf_, secondHalf_;
};

}  // namespace zen::levelpack
