#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/random.h"
#include "support/app/game_table.h"
#include "support/app/monkey/monkey_world.h"
#include "support/app/monkey/sight.h"

namespace zen {

struct MonkeyPlan {
  /// The same seed makes the same run.
  std::uint64_t seed = 1;
  int actions = 0;
  /// Runs before the first frame of every start.
  std::function<void()> prepare;
};

/// Does at random all that a player and a phone can do to one new install of the app.
class Monkey {
 public:
  enum class Note : char {
    Action = 'a',     ///< Is about to be done.
    Detail = 'd',     ///< Of the last action.
    Reached = 'r',    ///< The place at which the next action is done.
    Reachable = 'k',  ///< A place that the app has.
  };
  using Diary = std::function<void(Note note, std::string_view text)>;

  Monkey(const MonkeyPlan& plan, const FilePath& folder, Diary diary);

  /// Throws a MonkeyFinding.
  void Run();

 private:
  struct Habit {
    std::string_view name;
    int weight;
    void (Monkey::*act)();
  };

  void Step();
  void Look();
  void Do(const Habit& habit);
  const Habit& ChooseHabit();
  /// Of a control, the more likely the less often its kind was chosen here; or any point, when there is none.
  Vec2 ChooseControl();
  Vec2 ChoosePoint();
  bool OneIn(int count) { return random_.Range(0, count) == 0; }
  Driver& Play() { return world_.Play(); }

  void Start();
  void TapControl() { Play().TapAt(ChooseControl()); }
  void TapAnywhere() { Play().TapAt(ChoosePoint()); }
  void TapTwice();
  void TapManyTimes();
  void Drag();
  void Swipe();
  void TapWithTwoFingers();
  void TapWithBackKey();
  void HoldFinger();
  void LiftFinger();
  void PressBack() { Play().PressKey(Key::Back); }
  void UseKeyboardOrWheel();
  void PlayOn();
  void PlayAGame();
  void SitAtLength();
  /// Of the ways to play, those of games that have a sitting if `forASitting`: one of those entered least.
  const PlayableGame& LeastEntered(bool forASitting);
  /// Through the lobby, if need be. False when the way is barred.
  bool Enter(const PlayableGame& game);
  void Move();
  void GoOn();
  void Idle();
  void PauseBriefly();
  void PauseForLong();
  void ChangeDate();
  void Resize();
  void ChangeServer();
  void FailNextAd();
  void Quit();
  void Kill();
  void CheckBeforeLeaving();

  int actions_;
  Random random_;
  Diary diary_;
  MonkeyWorld world_;
  Sight sight_;
  std::map<std::string, int> timesChosen_;
  std::set<std::string> roomsSeen_;
  std::map<const PlayableGame*, int> gamesEntered_;
  /// The way to play that the monkey last went in by, and the game that it finds in play.
  const PlayableGame* entered_ = nullptr;
  const PlayableGame* inPlay_ = nullptr;
  int movesToMake_ = 0;
  /// The game of the install's long sitting, and how many more of its actions are to come.
  const PlayableGame* sittingAt_ = nullptr;
  int sittingFor_ = 0;
  /// For how many more actions a finger stays down.
  int holdingFor_ = 0;
};

}  // namespace zen
