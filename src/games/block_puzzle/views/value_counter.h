#pragma once

#include <optional>
#include <string>

#include "engine/canvas/label.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"

namespace zen::BlockPuzzle {

class NumberedBrick;

/// Shows a count against its target, as "3/5"; the count never shows above the target.
class AbstractValueCounter : public Component {
 public:
  explicit AbstractValueCounter(Ref<Label> counterText = nullptr) : counterText_(counterText) {}

  int Value() const { return value_; }
  int TargetValue() const { return targetValue_; }
  void SetValue(int value, std::optional<int> target = std::nullopt);
  void Refresh();
  virtual void Increase(int count);

  std::string mask = "{0}/{1}";

 private:
  Ref<Label> counterText_;
  int value_ = 0;
  int targetValue_ = 0;
};

/// The header's count of gems, which the gems of cleared bricks fly to, one after another.
class GemCounter : public AbstractValueCounter {
 public:
  GemCounter(Ref<Label> counterText, Ref<Node> gemTarget) : AbstractValueCounter(counterText), gemTarget_(gemTarget) {}

  void Increase(int count) override;
  /// Takes the brick above every screen and lets it fly here; it counts once it arrives.
  void FlyGem(NumberedBrick& brick);

  Seconds FlyAnimationTime = 200ms;
  Seconds FlyAnimationDelay = 100ms;
  float FlyAnimationRandomPart = 0.4f;

 private:
  Ref<Node> gemTarget_;
  /// When the last flight under way arrives, in game time.
  Seconds lastTimeGemEnd_{0};
  /// Its own chance, so that flights take no draws from the game's.
  Random chance_{7};
};

}  // namespace zen::BlockPuzzle
