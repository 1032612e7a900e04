/*
 * Runs one attempt at the rescue puzzle, in which the figures of a bank must fill a field. OnStart
 * loads the level, builds the cells and creates a figure for each slot. A drag goes from Lift
 * through Follow to Release, and OnDropped then either turns the figure into bricks in the cells
 * or sends it home. Dragging a filled cell takes its figure off the field and continues as the
 * same kind of drag. Each change is followed by a check for a full field or for figures that no
 * longer fit, and EndGame closes the attempt once.
 */
#include "games/block_puzzle/screens/minigame/minigame_controller.h"

#include <algorithm>
#include <array>

#include "engine/animation/tween.h"
#include "engine/canvas/fitters.h"
#include "engine/canvas/grid_layout.h"
#include "engine/canvas/layers.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/waits.h"
#include "games/block_puzzle/rules/kerrowa_config.h"
#include "ui/style/style.h"

namespace zen::BlockPuzzle {
namespace {

using style::Dp;
using style::Tone;

/// One colour for each slot of the bank, in the game's blue and its neighbours.
constexpr std::array kSlotColours{Color::Hex(0x3A4FD0), Color::Hex(0xE0683A), Color::Hex(0x2E9E7A),
                                  Color::Hex(0xD9A21B), Color::Hex(0x9B4FC4), Color::Hex(0xD0456A),
                                  Color::Hex(0x3A9BD0), Color::Hex(0x6E8B2E)};
// How far above the pointer a dragged figure is held, in the figure node's local units, so that
// the finger doesn't cover it.
constexpr float kLift = 200;
constexpr Seconds kReturnTime = 150ms, kLiftTime = 200ms;
/// At the most: a long figure on a large field rests smaller, so that it keeps inside its slot.
constexpr float kBankScale = 0.55f;
/// Of its slot, that a figure at rest takes at the most.
constexpr float kSlotFill = 0.8f;

// The colours repeat after eight slots: slot 8 has the colour of slot 0.
Color SlotColour(int slot) { return kSlotColours[static_cast<std::size_t>(slot) % kSlotColours.size()]; }

}  // namespace

void MiniGameController::Build(Node& node) {
  Node& column = style::Column(node, {.spacing = style::kGap});
  column.Stretch();
  Node& timerRow = style::Row(column);
  timerNode_ = timerRow;
  timer_ = style::Text(timerRow, "", style::Type::Title);
  timer_->GetNode().SetName("timer");
  timerRow.SetActive(false);
  grid_ = style::BoardArea(column, "field");
  bank_ = style::Sized(style::EvenRow(column, style::kGap), {.height = Dp(120)});
  bank_->SetName("bank");
  // The page runs on to the bottom edge; the bank keeps clear of it.
  style::Gap(column, style::kMargin);
  dragLayer_ = style::Overlay(node, "drag");
  hand_ = &style::Symbol(*dragLayer_, "touch_app", Tone::Ink, Dp(48)).GetNode();
  hand_->SetActive(false);
}

void MiniGameController::OnStart() {
  const Ref<HyperCasualManager> manager = HyperCasualManager::Instance();
  if (!manager) {
    Log::Error("There is no rescue game manager: no attempt starts");
    return;
  }
  // Everything below depends on a manager and a level. The early returns leave the field unset,
  // which PickUpFromField checks for.
  settings_ = manager->specificSettings();
  level_ = manager->GetNextLevelWithoutDiagonalShapes();
  if (!level_) {
    // No level is left: there is nothing to play, and no attempt is counted.
    Log::Error("The rescue game has no level left to play");
    return;
  }
  EnabledState.OnChange().Connect(*this, [this](bool enabled) {
    // Disabling the controller in the middle of a drag ends it as an ordinary drop, so no figure
    // is left hanging.
    if (!enabled && dragged_) dragged_->Release();
  });
  field_.emplace(level_->FieldSize);
  const glm::ivec2 size = field_->Size();
  grid_->Require<AspectFitter>().SetRatio(static_cast<float>(size.x) / static_cast<float>(std::max(size.y, 1)));
  Node& cells = grid_->AddChild("cells");
  cells.Stretch();
  cells.Add<GridLayout>(GridStyle{.columns = size.x, .cellAspect = 1, .spacing = Vec2{Dp(2)}});
  // Cells are stored row by row with x running fastest, so a cell's index is y * width + x.
  // CellUnder, OnDropped and PickUpFromField rely on this order.
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      Node& cell = cells.AddChild(fmt::format("cell/{}/{}", x, y));
      style::Fill(cell, Tone::Inset, Dp(6));
      cell.Add<MinigameSocket>(*this, glm::ivec2{x, y});
      cells_.emplace_back(cell);
    }
  }
  for (int slot = 0; slot < static_cast<int>(level_->Figures.size()); ++slot) {
    bank_->AddChild(fmt::format("slot/{}", slot));
  }
  for (int slot = 0; slot < static_cast<int>(level_->Figures.size()); ++slot) {
    CreateFigure(slot, level_->Figures[slot].Shape, level_->Figures[slot].Rotation);
  }
  // A limit of zero or less means an attempt without a clock.
  if (const int limit = KerrowaConfig::SaveTheDayTimeLimit(); limit > 0) Countdown(limit);
  // The hand points at the third figure: a level of fewer has no hand.
  if (settings_.UseTutorial && figures_.size() >= 3) PointTheWay(figures_[2]);
  // Also dims figures that don't fit from the start, and ends the attempt at once if none does.
  CheckForEmptySpace();
}

MinigameShape MiniGameController::ShapeOf(FigureShape shape, FigureRotation rotation) const {
  const auto index = static_cast<std::size_t>(shape);
  const std::vector<std::string> shapes = settings_.FiguresSet.ShapeTexts();
  // A shape beyond the end of the configured texts falls back to the text "1".
  return MinigameShape::FromText(index < shapes.size() ? shapes[index] : "1", rotation);
}

// Puts a figure into its slot of the bank, at the start and again when a placed one is taken back.
// Random shapes and rotations are settled here, before ShapeOf is asked for the cells.
void MiniGameController::CreateFigure(int slot, FigureShape shape, FigureRotation rotation) {
  auto& chance = Slot<Random>();
  if (shape == FigureShape::Random) {
    std::vector<FigureShape> free;
    for (int value = 0; value <= 14; ++value) {
      const auto candidate = static_cast<FigureShape>(value);
      if (value == 11) continue;
      const bool used = std::ranges::any_of(
          figures_, [&](const auto& figure) { return figure && level_->Figures[figure->Slot()].Shape == candidate; });
      if (!used) free.push_back(candidate);
    }
    // With no candidate left the figure becomes a single tile.
    shape = free.empty() ? FigureShape::SingleTile : free[chance.Range(0, static_cast<int>(free.size()))];
  }
  if (rotation == FigureRotation::Random) rotation = static_cast<FigureRotation>(90 * chance.Range(0, 4));
  // Slots are found by name, not by position, because Lift changes their order within the bank.
  Node* slotNode = bank_->Find(fmt::format("slot/{}", slot));
  if (!slotNode) return;
  // A brick is as wide as the field divided by its columns, so a figure at scale 1 matches the
  // grid. The grid must have its width by now.
  const float brick = grid_->Width() / static_cast<float>(std::max(field_->Size().x, 1));
  const MinigameShape figureShape = ShapeOf(shape, rotation);
  const int slots = std::max(static_cast<int>(level_->Figures.size()), 1);
  const float slotWidth = (bank_->Width() - style::kGap * static_cast<float>(slots - 1)) / static_cast<float>(slots);
  // The tightest of three limits wins. With bricks of 100, a slot 200 wide and a figure four
  // bricks long, the width allows 0.8 * 200 / 400 = 0.4, which is below the usual 0.55.
  const float restScale = std::min({kBankScale, kSlotFill * slotWidth / (brick * std::max(figureShape.width, 1)),
                                    kSlotFill * bank_->Height() / (brick * std::max(figureShape.height, 1))});
  Node& node = slotNode->AddChild("figure");
  node.Stretch();
  auto& figure = node.Add<MinigameFigure>(*this, slot, figureShape, SlotColour(slot), brick, restScale);
  // Keeps one entry for each slot and drops those whose figure is gone. The new figure goes to the
  // back, where PickUpFromField expects it.
  std::erase_if(figures_, [slot](const auto& held) { return !held || held->Slot() == slot; });
  figures_.emplace_back(figure);
}

std::optional<glm::ivec2> MiniGameController::CellUnder(Vec2 world) const {
  const int width = field_->Size().x;
  for (int index = 0; index < static_cast<int>(cells_.size()); ++index) {
    const Node& cell = *cells_[static_cast<std::size_t>(index)];
    // A point in the gap between two cells, or off the field, belongs to no cell. On a field 5
    // wide, index 7 is the cell {2, 1}.
    if (cell.LocalRect().Contains(cell.ToLocal(world))) return glm::ivec2{index % width, index / width};
  }
  return std::nullopt;
}

std::vector<Ref<Node>> MiniGameController::PlacedBricks() const {
  std::vector<Ref<Node>> bricks;
  for (const auto& cell : cells_) {
    // A cell's children are the bricks that OnDropped put there.
    for (const auto& child : cell->Children()) bricks.emplace_back(*child);
  }
  return bricks;
}

void MiniGameController::HideGrid() {
  for (const auto& cell : cells_) {
    // Clears only the cells' own boxes; placed bricks are child nodes with boxes of their own.
    if (Box* box = cell->Get<Box>()) box->SetAlpha(0);
  }
}

void MiniGameController::OnPickedUp(MinigameFigure& figure) {
  if (over_ || dragged_) return;
  dragged_ = figure;
  hand_->SetActive(false);
}

void MiniGameController::OnDropped(MinigameFigure& figure) {
  dragged_ = nullptr;
  std::vector<std::optional<glm::ivec2>> under;
  for (const Vec2 centre : figure.BrickCentres()) under.push_back(CellUnder(centre));
  // Only a plain true places the figure; any other result sends it home, as does a game that ended
  // during the drag. The dereference of each cell below relies on this check.
  if (over_ || field_->CheckDrop(under) != true) {
    figure.ReturnHome();
    return;
  }
  std::vector<glm::ivec2> placed;
  for (const auto& cell : under) placed.push_back(*cell);
  field_->Put(figure.Slot(), placed);
  for (const glm::ivec2 cell : placed) {
    Node& socket = *cells_[static_cast<std::size_t>(cell.y * field_->Size().x + cell.x)];
    Node& brick = socket.AddChild("brick");
    brick.Stretch();
    style::Fill(brick, Tone::Accent, Dp(6)).SetColor(figure.BrickColor());
    brick.SetScale(1.15f);
    Tween::Scale(brick, 1, 120ms).Ease(Ease::OutBack);
  }
  // The figure leaves the list before its node is destroyed, so that the check for space doesn't
  // count it.
  std::erase_if(figures_, [&](const auto& held) { return !held || held.Get() == &figure; });
  figure.GetNode().Destroy();
  // The win is tested first: on a full field the figures left over fit nowhere, which would
  // otherwise count as a loss.
  if (field_->IsFull()) return EndGame(true);
  CheckForEmptySpace();
}

void MiniGameController::PickUpFromField(glm::ivec2 cell, const PointerEvent& event) {
  const auto slot = field_ ? field_->SlotAt(cell) : std::nullopt;
  if (over_ || dragged_ || !slot) return;
  // The field gives the slot's cells free and their bricks are destroyed before the figure returns
  // to the bank.
  for (const glm::ivec2 taken : field_->TakeBack(*slot)) {
    cells_[static_cast<std::size_t>(taken.y * field_->Size().x + taken.x)]->DestroyChildren();
  }
  const auto& figure = level_->Figures[*slot];
  CreateFigure(*slot, figure.Shape, figure.Rotation);
  // The drag began on a cell, not on this new figure, so it is remembered here for ForwardDrag and
  // ForwardRelease to pass the pointer on.
  fromField_ = figures_.back();
  fromField_->Lift(event);
  // The freed cells may make room for figures that were dimmed.
  CheckForEmptySpace();
}

void MiniGameController::ForwardDrag(const PointerEvent& event) {
  if (fromField_) fromField_->Follow(event);
}

void MiniGameController::ForwardRelease(const PointerEvent&) {
  // The reference is cleared before the release, which may destroy the figure.
  if (Ref<MinigameFigure> figure = std::exchange(fromField_, nullptr)) figure->Release();
}

// Dims each figure of the bank that fits nowhere, and Lift then refuses it. The attempt is lost
// when figures remain and none fits; an empty bank alone loses nothing. Placed figures are not in
// the list and don't count.
void MiniGameController::CheckForEmptySpace() {
  bool any = false;
  for (const auto& figure : figures_) {
    if (!figure) continue;
    const bool fits = field_->CheckIfSpaceLeft(figure->Shape());
    figure->SetActive(fits);
    any = any || fits;
  }
  if (!any && !figures_.empty()) EndGame(false);
}

void MiniGameController::EndGame(bool won) {
  // The clock, a drop and the check for space can each end the attempt; only the first to arrive
  // raises the event.
  if (over_) return;
  over_ = true;
  timerActive_ = false;
  bank_->SetActive(false);
  hand_->SetActive(false);
  GameOver.Raise(
      {.Success = won, .Reason = won ? GameEndReason::Win : GameEndReason::Lose, .Mode = GameLogic::Mode::Granny});
}

Routine MiniGameController::Countdown(int seconds) {
  timerActive_ = true;
  timerNode_->SetActive(true);
  time_ = seconds;
  while (time_ > 5 && timerActive_) {
    // The number is lowered before it is shown. A limit of 7 shows 6 and 5 for a second each, then
    // 4 to 0 in the pulsing loop, and ends half a second after 0 appears.
    timer_->SetText(TimerText(--time_));
    co_await RealDelay(1s);
  }
  while (timerActive_) {
    if (time_ <= 0) co_return EndGame(false);
    timer_->SetText(TimerText(--time_));
    Tween::Scale(*timerNode_, 1.2f, 500ms);
    style::Paint(*timer_, Tone::Danger);
    co_await RealDelay(0.5s);
    Tween::Scale(*timerNode_, 1, 500ms);
    style::Paint(*timer_, Tone::Ink);
    // A win may have come during the pulse; EndGame then returns without effect.
    if (time_ <= 0) co_return EndGame(false);
    co_await RealDelay(0.5s);
  }
}

Routine MiniGameController::PointTheWay(Ref<MinigameFigure> figure) {
  co_await NextFrame();
  // Repeats until the figure is gone or the game is over. One pass takes 2.5 seconds.
  while (figure && !over_) {
    // OnPickedUp hides the hand at once, while here it returns only with the next pass after the
    // drag.
    hand_->SetActive(!dragged_);
    hand_->SetWorldPosition(figure->GetNode().WorldPosition());
    hand_->SetScale(1);
    co_await Tween::Scale(*hand_, 0.8f, 500ms);
    co_await Tween::MoveWorld(*hand_, grid_->WorldPosition(), 1s).Ease(Ease::InOutSine);
    co_await Tween::Scale(*hand_, 1, 500ms);
    co_await Delay(0.5s);
  }
  hand_->SetActive(false);
}

void MinigameSocket::OnBeginDrag(const PointerEvent& event) { controller_->PickUpFromField(cell_, event); }

void MinigameFigure::Build(Node& node) {
  Node& body = node.AddChild("body");
  body.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  body.SetSize({brick_ * static_cast<float>(shape_.width), brick_ * static_cast<float>(shape_.height)});
  // The body rests scaled down, while the bricks inside it are laid out at full field size.
  body.SetScale(restScale_);
  body_ = body;
  for (const glm::ivec2 cell : shape_.cells) {
    Node& brick = body.AddChild("brick");
    brick.SetAnchors({0, 1}, {0, 1}).SetPivot({0, 1}).SetSize({brick_ - Dp(2), brick_ - Dp(2)});
    // Rows run downward from the top left corner, hence the negative y. With a brick of 100, cell
    // {1, 2} sits at 100 and -200, each moved inward by one Dp, which leaves a gap of two between
    // neighbours.
    brick.SetPosition({brick_ * static_cast<float>(cell.x) + Dp(1), -brick_ * static_cast<float>(cell.y) - Dp(1)});
    style::Fill(brick, Tone::Accent, Dp(6)).SetColor(color_);
    bricks_.emplace_back(brick);
  }
  // SetActive requires this group, so it must be there before the first check for space.
  node.Add<FadeGroup>();
}

void MinigameFigure::SetActive(bool active) {
  active_ = active;
  GetNode().Require<FadeGroup>().SetAlpha(active ? 1 : 0.4f);
}

std::vector<Vec2> MinigameFigure::BrickCentres() const {
  std::vector<Vec2> centres;
  // World positions as the body stands now, which lets OnDropped compare them with the cells.
  for (const auto& brick : bricks_) centres.push_back(brick->ToWorld(brick->LocalRect().Center()));
  return centres;
}

void MinigameFigure::Lift(const PointerEvent& event) {
  if (!active_ || dragging_) return;
  controller_->OnPickedUp(*this);
  dragging_ = true;
  Node& slot = *GetNode().Parent();
  slot.SetSiblingIndex(static_cast<int>(slot.Parent()->Children().size()) - 1);
  // Stops a return home still under way, which would pull the body away from the pointer.
  Tween::KillAll(*body_);
  Tween::Scale(*body_, 1, kLiftTime);
  Follow(event);
}

void MinigameFigure::Follow(const PointerEvent& event) {
  if (!dragging_) return;
  // Positive y points up, so the offset lifts the figure above the pointer.
  const Vec2 local = GetNode().ToLocal(event.position) + Vec2{0, kLift};
  body_->SetLocalPosition(local);
}

void MinigameFigure::Release() {
  if (!dragging_) return;
  // Cleared first, so that a second release of the same drag does nothing. Nothing may follow
  // OnDropped here, as it may have destroyed this figure's node.
  dragging_ = false;
  controller_->OnDropped(*this);
}

void MinigameFigure::ReturnHome() {
  Tween::KillAll(*body_);
  // The body is anchored to the middle of the slot, so zero is its resting place.
  Tween::MoveLocal(*body_, {0, 0}, kReturnTime).Ease(Ease::OutCubic);
  Tween::Scale(*body_, restScale_, kReturnTime);
}

}  // namespace zen::BlockPuzzle
