#pragma once

#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/canvas/label.h"
#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"

namespace zen::BlockPuzzle {

struct GemEffectTiming {
  Seconds rotationDuration = 1.5s, delayBeforeClose = 2s, delayBetweenCloses = 0.25s;
  Ease rotationEase = Ease::Linear;
  bool clockwise = true;
};

/// Rays that open around a gem one after another as they turn into place, rest, and close from the last.
class EndGameAnimationGemEffect : public Component {
 public:
  using Timing = GemEffectTiming;

  explicit EndGameAnimationGemEffect(int segments = 8, Timing timing = {}) : count_(segments), timing_(timing) {}

  const std::vector<Ref<Node>>& Segments() const { return segments_; }

 private:
  void Build(Node& node) override;
  void OnEnable() override { Play(); }
  Routine Play();

  int count_;
  Timing timing_;
  std::vector<Ref<Node>> segments_;
};

/// Prints its label's text a character at a time, and again after a change of language.
class TypewriterEffect : public Component {
 public:
  explicit TypewriterEffect(Seconds printSpeed = 0.005s) : printSpeed_(printSpeed) {}

  /// How many characters are shown.
  int Shown() const { return shown_; }

 private:
  void OnCreate() override;
  void OnEnable() override { Print(); }
  Routine Print();

  Seconds printSpeed_;
  Ref<Label> label_;
  std::string text_;
  int shown_ = 0;
};

/// Sets its node's scale back to 1 when it starts.
class ForceRescale : public Component {
  void OnStart() override { GetNode().SetScale(1); }
};

}  // namespace zen::BlockPuzzle
