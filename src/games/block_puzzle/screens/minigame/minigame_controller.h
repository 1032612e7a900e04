#pragma once

#include <optional>
#include <vector>

#include "datakit/value_observed.h"
#include "engine/canvas/label.h"
#include "engine/canvas/pointer_handlers.h"
#include "engine/scene/routine.h"
#include "games/block_puzzle/meta/minigame/hyper_casual_manager.h"
#include "games/block_puzzle/meta/minigame/minigame_field.h"
#include "games/block_puzzle/rules/game_logic.h"

namespace zen::BlockPuzzle {

class MinigameFigure;

/// One rescue attempt: a field to fill with the figures of a bank, against the clock. Cells are named
/// "cell/<x>/<y>" (row 0 on top) and bank slots "slot/<index>".
class MiniGameController : public Component {
 public:
  /// True while the screen has the focus; losing it puts a dragged figure back.
  BoolObserved EnabledState{true};
  Signal<const GameLogic::GameFinalResult&> GameOver;

  bool HasLevel() const { return level_.has_value(); }
  const MinigameField& Field() const { return *field_; }
  int TimeLeft() const { return time_; }
  void AddTimeToTimer(int seconds) { time_ += seconds; }
  std::vector<Ref<Node>> PlacedBricks() const;
  /// Leaves only the bricks to be seen.
  void HideGrid();

  // For the figures and the cells.
  void OnPickedUp(MinigameFigure& figure);
  /// Places the figure when its bricks lie over distinct empty cells, else sends it home.
  void OnDropped(MinigameFigure& figure);
  void PickUpFromField(glm::ivec2 cell, const PointerEvent& event);
  void ForwardDrag(const PointerEvent& event);
  void ForwardRelease(const PointerEvent& event);

 private:
  void Build(Node& node) override;
  void OnStart() override;

  void CreateFigure(int slot, FigureShape shape, FigureRotation rotation);
  MinigameShape ShapeOf(FigureShape shape, FigureRotation rotation) const;
  std::optional<glm::ivec2> CellUnder(Vec2 world) const;
  void CheckForEmptySpace();
  void EndGame(bool won);
  Routine Countdown(int seconds);
  Routine PointTheWay(Ref<MinigameFigure> figure);

  HyperCasualPlayableSettings settings_;
  std::optional<HyperCasualFieldSetup> level_;
  std::optional<MinigameField> field_;
  std::vector<Ref<MinigameFigure>> figures_;
  Ref<MinigameFigure> dragged_, fromField_;
  Ref<Node> grid_, bank_, dragLayer_, hand_, timerNode_;
  Ref<Label> timer_;
  std::vector<Ref<Node>> cells_;
  int time_ = 0;
  bool over_ = false, timerActive_ = false;
};

/// A figure of the bank, dragged onto the field.
class MinigameFigure : public Component, public DragHandler {
 public:
  /// The figure is drawn in bricks of the field's size, and rests at `restScale` of that in the bank.
  MinigameFigure(MiniGameController& controller, int slot, MinigameShape shape, Color color, float brick,
                 float restScale)
      : controller_(controller),
        slot_(slot),
        shape_(std::move(shape)),
        color_(color),
        brick_(brick),
        restScale_(restScale) {}

  int Slot() const { return slot_; }
  const MinigameShape& Shape() const { return shape_; }
  Color BrickColor() const { return color_; }
  bool IsActive() const { return active_; }
  void SetActive(bool active);
  bool IsDragging() const { return dragging_; }
  /// The world centres of its bricks, in the order of the shape's cells.
  std::vector<Vec2> BrickCentres() const;

  void Lift(const PointerEvent& event);
  void Follow(const PointerEvent& event);
  void Release();
  void ReturnHome();

  // The figure lifts at the press: a press here is at once a drag.
  void OnBeginDrag(const PointerEvent& event) override { Lift(event); }
  void OnDrag(const PointerEvent& event) override { Follow(event); }
  void OnEndDrag(const PointerEvent&) override { Release(); }
  bool CatchesPress() const override { return true; }
  float DragThreshold() const override { return 0; }

 private:
  void Build(Node& node) override;

  Ref<MiniGameController> controller_;
  int slot_;
  MinigameShape shape_;
  Color color_;
  float brick_;
  float restScale_;
  std::vector<Ref<Node>> bricks_;
  Ref<Node> body_;
  bool active_ = true, dragging_ = false;
};

/// A cell of the field: a tap on a placed brick takes its figure back into the hand.
class MinigameSocket : public Component, public DragHandler {
 public:
  MinigameSocket(MiniGameController& controller, glm::ivec2 cell) : controller_(controller), cell_(cell) {}

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override { controller_->ForwardDrag(event); }
  void OnEndDrag(const PointerEvent& event) override { controller_->ForwardRelease(event); }
  bool CatchesPress() const override { return true; }
  float DragThreshold() const override { return 0; }

 private:
  Ref<MiniGameController> controller_;
  glm::ivec2 cell_;
};

}  // namespace zen::BlockPuzzle
