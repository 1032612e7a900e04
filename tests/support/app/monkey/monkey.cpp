#include "support/app/monkey/monkey.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ranges>
#include <span>
#include <vector>

#include <fmt/format.h>

#include "engine/canvas/input.h"
#include "engine/scene/stage.h"
#include "standins/mediation.h"
#include "support/app/monkey/checks.h"

namespace zen {
namespace {

constexpr int kSecondFinger = 1, kHeldFinger = 2;

template <class Item>
const Item& PickByWeight(std::span<const Item> items, const auto& weightOf, Random& random) {
  float total = 0;
  for (const Item& item : items) total += std::invoke(weightOf, item);
  float rest = random.Range(0.0f, total);
  for (const Item& item : items) {
    if ((rest -= std::invoke(weightOf, item)) < 0) return item;
  }
  return items.back();
}

/// Mostly too few for an animation to end.
int FramesBetweenActions(Random& random) { return random.Range(0, random.Pick(std::array{1, 1, 4, 8, 20, 45})); }

}  // namespace

Monkey::Monkey(const MonkeyPlan& plan, const FilePath& folder, Diary diary)
    : actions_(plan.actions), random_(plan.seed), diary_(std::move(diary)), world_(folder, random_, plan.prepare) {}

void Monkey::Run() {
  for (int action = 0; action < actions_; ++action) {
    try {
      Step();
    } catch (const DriverError&) {
      // The app may quit by itself in the middle of a gesture.
      if (world_.IsRunning()) throw;
    }
    MonkeyChecks::RequireNoException(Play());
    Play().TakeEvents();
    Play().TakeCalls();
  }
  if (world_.IsRunning()) MonkeyChecks::RequireLiveScreen(Play());
  if (world_.IsRunning()) Play().Quit();
  MonkeyChecks::RequireNoException(Play());
}

void Monkey::Step() {
  if (!world_.IsRunning()) return Do({"start", 0, &Monkey::Start});
  Look();
  const bool isLive = sight_.takesInput && !sight_.isEmpty;
  if (!isLive && OneIn(3)) {
    diary_(Note::Action, "wait for input");
    return MonkeyChecks::RequireLiveScreen(Play());
  }
  if (holdingFor_ > 0 && --holdingFor_ == 0) return Do({"lift the finger", 0, &Monkey::LiftFinger});
  inPlay_ = GameInPlay(sight_, entered_);
  const bool isInPlay = inPlay_ != nullptr;
  if (!isInPlay) movesToMake_ = 0;
  if (movesToMake_ > 0) {
    --movesToMake_;
    return Do({"move", 0, &Monkey::Move});
  }
  if (OpenGame() != sittingAt_) sittingFor_ = 0;
  if (sittingFor_ > 0) {
    --sittingFor_;
    return isInPlay ? Do({"move", 0, &Monkey::Move}) : Do({"go on", 0, &Monkey::GoOn});
  }
  Do(ChooseHabit());
}

void Monkey::Look() {
  sight_ = Sight::Now();
  diary_(Note::Reached, sight_.place);
  if (!roomsSeen_.insert(Room()).second) return;
  for (const std::string& place : PlacesOfRoom()) diary_(Note::Reachable, place);
}

void Monkey::Do(const Habit& habit) {
  diary_(Note::Action, habit.name);
  (this->*habit.act)();
  if (world_.IsRunning()) Play().RunFrames(FramesBetweenActions(random_));
}

const Monkey::Habit& Monkey::ChooseHabit() {
  static constexpr auto kHabits = std::to_array<Habit>({
      {"tap", 500, &Monkey::TapControl},
      {"tap anywhere", 60, &Monkey::TapAnywhere},
      {"tap twice", 50, &Monkey::TapTwice},
      {"tap many times", 20, &Monkey::TapManyTimes},
      {"drag", 70, &Monkey::Drag},
      {"swipe", 25, &Monkey::Swipe},
      {"tap with two fingers", 50, &Monkey::TapWithTwoFingers},
      {"tap with the back key", 15, &Monkey::TapWithBackKey},
      {"hold a finger down", 20, &Monkey::HoldFinger},
      {"back key", 50, &Monkey::PressBack},
      {"keyboard or wheel", 20, &Monkey::UseKeyboardOrWheel},
      {"play on", 30, &Monkey::PlayOn},
      {"play a game", 12, &Monkey::PlayAGame},
      {"sit at length", 1, &Monkey::SitAtLength},
      {"idle", 10, &Monkey::Idle},
      {"short pause", 20, &Monkey::PauseBriefly},
      {"long pause", 8, &Monkey::PauseForLong},
      {"date", 10, &Monkey::ChangeDate},
      {"window", 15, &Monkey::Resize},
      {"network", 4, &Monkey::ChangeServer},
      {"fail the next ad", 3, &Monkey::FailNextAd},
      {"quit", 2, &Monkey::Quit},
      {"kill", 3, &Monkey::Kill},
  });
  return PickByWeight<Habit>(kHabits, &Habit::weight, random_);
}

Vec2 Monkey::ChooseControl() {
  if (sight_.controls.empty()) return ChoosePoint();
  std::vector<std::string> kinds;
  for (const auto& [kind, controls] : sight_.controls) kinds.push_back(kind);
  const auto novelty = [this](const std::string& kind) {
    // Most of the app lies behind the tiles.
    const float liking = kind == "home" ? 0.4f : kind == "tile" ? 4.0f : 1.0f;
    return liking * std::sqrt(static_cast<float>(sight_.controls.at(kind).size()) /
                              static_cast<float>(1 + timesChosen_[sight_.place + kind]));
  };
  const std::string& kind = PickByWeight<std::string>(kinds, novelty, random_);
  ++timesChosen_[sight_.place + kind];
  const Sight::Control control = random_.Pick(sight_.controls.at(kind));
  diary_(Note::Detail, control.name);
  return control.center;
}

Vec2 Monkey::ChoosePoint() {
  const Vec2 point = Vec2{random_.Value(), random_.Value()} * world_.WindowSize();
  diary_(Note::Detail, fmt::format("({:.0f}, {:.0f})", point.x, point.y));
  return point;
}

void Monkey::Start() {
  diary_(Note::Detail, world_.PlanStart());
  holdingFor_ = 0;
  world_.Start();
}

void Monkey::TapTwice() {
  const Vec2 point = ChooseControl();
  Play().TapAt(point);
  Play().RunFrames(random_.Range(0, 8));
  Play().TapAt(point);
}

// Enough for the hidden ways to the debug screens.
void Monkey::TapManyTimes() {
  constexpr int kTaps = 12;
  const Vec2 point = ChooseControl();
  for (int tap = 0; tap < kTaps; ++tap) Play().TapAt(point);
}

void Monkey::Drag() {
  const Vec2 from = OneIn(2) ? ChooseControl() : ChoosePoint();
  Play().Drag(from, OneIn(4) ? ChooseControl() : ChoosePoint());
}

// What is fed without the driver shares a frame with the driver's next step.
// Across most of the window, as pages are turned.
void Monkey::Swipe() {
  const float y = OneIn(2) ? ChooseControl().y : ChoosePoint().y;
  const float width = world_.WindowSize().x;
  const bool leftward = !OneIn(3);
  const Vec2 from{width * (leftward ? 0.85f : 0.15f), y};
  Play().Drag(from, {width * (leftward ? 0.15f : 0.85f), y});
}

void Monkey::TapWithTwoFingers() {
  const Vec2 first = ChooseControl();
  Play().Down(first);
  Play().Down(ChooseControl(), kSecondFinger);
  if (OneIn(4)) Play().Move(ChoosePoint(), random_.Range(0, 2));
  const int lifted = random_.Range(0, 2);
  OneIn(2) && world_.IsRunning() ? Slot<Input>().PointerUp(lifted) : Play().Up(lifted);
  Play().Up(1 - lifted);
}

void Monkey::TapWithBackKey() {
  Play().Down(ChooseControl());
  if (world_.IsRunning()) Slot<Input>().PointerUp(0);
  PressBack();
}

void Monkey::HoldFinger() {
  Play().Down(ChooseControl(), kHeldFinger);
  holdingFor_ = random_.Range(2, 5);
}

void Monkey::LiftFinger() {
  holdingFor_ = 0;
  Play().Up(kHeldFinger);
}

void Monkey::UseKeyboardOrWheel() {
  if (OneIn(3)) {
    Slot<Input>().Wheel({0, random_.Range(-10.0f, 10.0f)});
    Play().RunFrames(1);
  } else if (OneIn(4)) {
    Play().Type(random_.Pick(std::array{"7", "-2147483649", "<b>{0}", "\u00fc\U0001F600"}));
  } else {
    Play().PressKey(random_.Pick(std::array{Key::Space, Key::S, Key::Enter, Key::Backspace}));
  }
}

void Monkey::PlayOn() { movesToMake_ = OneIn(2) ? random_.Range(1, 10) : random_.Range(1, 120); }

// By its way in, to the game or daily challenge that the monkey has played least: so every one is played, even one
// whose tile lies on a later page of the lobby, and the challenges are both won and lost.
void Monkey::PlayAGame() {
  if (Enter(LeastEntered(false))) PlayOn();
}

// Level after level, with nothing else done meanwhile: so the monkey comes as far as a player who plays on does. Once
// an install, so that the other habits keep most of its actions.
void Monkey::SitAtLength() {
  if (sittingAt_) return PlayAGame();
  const PlayableGame& game = LeastEntered(true);
  if (!Enter(game)) return;
  sittingAt_ = &game;
  sittingFor_ = game.sitting;
}

const PlayableGame& Monkey::LeastEntered(bool forASitting) {
  std::vector<const PlayableGame*> candidates;
  for (const PlayableGame* each : WaysToPlay()) {
    if (!forASitting || each->sitting > 0) candidates.push_back(each);
  }
  const auto timesEntered = [this](const PlayableGame* game) { return gamesEntered_[game]; };
  const int fewest = std::ranges::min(candidates | std::views::transform(timesEntered));
  std::erase_if(candidates, [&](const PlayableGame* game) { return timesEntered(game) != fewest; });
  return *random_.Pick(candidates);
}

bool Monkey::Enter(const PlayableGame& game) {
  ++gamesEntered_[&game];
  entered_ = &game;
  diary_(Note::Detail, fmt::format("{} {}", game.name, game.playScreen));
  if (holdingFor_ > 0) LiftFinger();
  try {
    EnterGame(Play(), game);
  } catch (const DriverError& lost) {
    // A screen that asks for an update, or the lobby held by a question, may bar the way: the checks judge that.
    diary_(Note::Detail, lost.what());
    return false;
  }
  return true;
}

void Monkey::Move() {
  if (holdingFor_ > 0) return LiftFinger();
  MonkeyChecks::RequireMove(Play(), *inPlay_);
}

// From a level's end to the next level, one screen at a time, so that each is seen.
void Monkey::GoOn() {
  constexpr Seconds kStepTime = 0.5s;
  if (holdingFor_ > 0) LiftFinger();
  StepIn(Play(), *sittingAt_);
  if (world_.IsRunning()) Play().Wait(kStepTime);
}

void Monkey::Idle() { Play().Wait(Seconds(random_.Range(1.0f, 6.0f))); }

void Monkey::PauseBriefly() { Play().Pause(Seconds(random_.Range(0.0f, 10.0f))); }

void Monkey::PauseForLong() { Play().Pause(random_.Pick(std::array<Seconds, 4>{3min, 61min, 25h, 1000h})); }

void Monkey::ChangeDate() {
  diary_(Note::Detail, world_.ChangeDate());
  if (OneIn(2)) PauseBriefly();
}

void Monkey::Resize() { diary_(Note::Detail, world_.ChangeWindow()); }

void Monkey::ChangeServer() { diary_(Note::Detail, world_.ChangeServer()); }

void Monkey::FailNextAd() { Slot<MediationStandIn>().failNextDisplay = true; }

void Monkey::Quit() {
  CheckBeforeLeaving();
  Play().Quit();
}

void Monkey::Kill() {
  CheckBeforeLeaving();
  Play().Kill();
}

// A restart must not hide that the player was stuck; but it has to come in the middle of things too.
void Monkey::CheckBeforeLeaving() {
  if (OneIn(2)) return;
  if (holdingFor_ > 0) LiftFinger();
  MonkeyChecks::RequireLiveScreen(Play());
  if (world_.IsRunning()) MonkeyChecks::RequireWayOut(Play());
}

}  // namespace zen
