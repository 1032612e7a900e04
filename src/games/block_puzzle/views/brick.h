#pragma once

#include <functional>
#include <optional>

#include "datakit/value_observed.h"
#include "engine/animation/tween.h"
#include "engine/canvas/box.h"
#include "engine/canvas/pointer_handlers.h"
#include "games/block_puzzle/rules/game_logic.h"

namespace zen::BlockPuzzle {

class GemCounter;

/// A cell of the board's background: it lights up where a dragged figure would land, and pulses where the tutorial
/// or the idle hint points.
class Brick : public Component, public PressHandler {
 public:
  enum class Look { Light, Shaded };

  explicit Brick(Look look = Look::Light) : look_(look) {}

  Signal<Brick&> PointerClick;
  BoolObserved Highlighted{false};
  BoolObserved Inactive{false};

  bool IsHint() const { return isHint_; }
  virtual void SetHint(bool enabled);

 protected:
  void Build(Node& root) override;
  void OnCreate() override;
  void OnPointerClick(const PointerEvent&) override { PointerClick.Raise(*this); }
  virtual void SetHighlight(bool highlighted);

  Ref<Box> face_;
  Ref<Box> hintImage_;
  bool isHint_ = false;

 private:
  Look look_;
  Tween hintLoop_;
};

/// A mark's data on a brick: what clearing it collects.
class BrickMark : public Component {
 public:
  BrickMark& Init(MarkPoint::Info info) {
    Info = info;
    return *this;
  }
  void Refresh() {}

  MarkPoint::Info Info;
};

/// A brick of a figure, in a slot or on the board. A gem brick shows the month's gem.
class NumberedBrick : public Brick {
 public:
  enum class ShadowState { Off = 0, Down = 1, Up = 2, PlaceInGrid = 3 };

  explicit NumberedBrick(bool isGem = false) : isGem_(isGem) {}

  bool IsGem() const { return isGem_; }
  /// Where a gem brick shows its gem; null on a plain brick.
  Node* GemHolder() const { return gem_.Get(); }
  void SetShadow(ShadowState state);
  void SetHint(bool enabled) override;

  int Number() const { return number_; }
  void SetNumber(int number) { number_ = number; }
  std::optional<MarkPoint::Info> MarkInfo() const;
  void SetMark(BrickMark* mark);
  void SetGetGemForFlyAnimFunc(std::function<GemCounter*(const MarkPoint::Info&)> function) {
    getGemCounterForFlyAnim_ = std::move(function);
  }

  /// Bursts and fades; then `completion` runs and the brick is destroyed, unless `noAutoDestroy`.
  void DoMergingAnimation(std::function<void()> completion);
  /// Moves to an anchored position in `moveDuration`.
  void DoLocalMove(Vec2 target, std::function<void()> completion);
  void DoLocalPath(std::vector<Vec2> path, std::function<void()> completion);
  /// Flies above every screen along a curve to the gem counter, which then counts it; without one it is destroyed.
  void DoFlyToGemCounter();

  bool noAutoDestroy = false;
  Seconds moveDuration = 110ms;

 protected:
  void Build(Node& root) override;
  void SetHighlight(bool highlighted) override;

 private:
  void Repaint();

  bool isGem_;
  int number_ = 0;
  Ref<Node> gem_;
  Ref<BrickMark> mark_;
  std::function<GemCounter*(const MarkPoint::Info&)> getGemCounterForFlyAnim_;
  ShadowState shadow_ = ShadowState::Off;
  Tween move_, merge_;
};

}  // namespace zen::BlockPuzzle
