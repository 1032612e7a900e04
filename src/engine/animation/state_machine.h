#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace zen {

class ClipRun;

/// How a transition weighs an integer parameter against its `value`.
enum class Compare { Equal, NotEqual, Greater, Less };

/// Named states, each playing a clip on the node, and the ways between them:
///
///     machine.AddState({"Idle"}).AddState({"Close", 200ms, FadeOut}).AddState({"Off"});
///     machine.AddTransition({.to = "Close", .trigger = "Close"}).AddTransition({.from = "Close", .to = "Off"});
///
/// It keeps its state and runs on while its node is inactive, so whoever waits for a state does not wait for ever;
/// only a looping clip rests then.
class StateMachine : public Component {
 public:
  /// Taken when all that it names holds; with no trigger, flag or integer, at the end of the state's clip.
  struct Transition {
    /// Empty: any state.
    std::string from;
    std::string to;
    std::string trigger;
    std::string flag;
    bool flagValue = true;
    /// An integer parameter, which holds when it compares so with `value`.
    std::string integer;
    Compare compare = Compare::Equal;
    int value = 0;
    /// Waits for the end of the clip in spite of a trigger or a flag.
    bool afterClip = false;
  };

  /// The state has its clip's name. The machine begins in the first one.
  StateMachine& AddState(AnimationClip clip);
  /// The first that applies wins. Throws `std::invalid_argument` when it names a state that has not been added.
  StateMachine& AddTransition(Transition transition);

  /// Stays set until a transition uses it up, which may be inside this call.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetFlag(std::string_view name, bool value);
  bool Flag(std::string_view name) const { return flags_.contains(name); }
  void SetInteger(std::string_view name, int value);
  /// 0 until it is set.
  int Integer(std::string_view name) const;
  /// Enters a state from its start, without a transition. Throws `std::invalid_argument` when there is none.
  void Play(std::string_view state);

  /// Empty without states.
  std::string_view StateName() const;
  bool IsIn(std::string_view state) const { return StateName() == state; }
  /// Of the state's clip, from 0 to 1.
  float Progress() const;

  /// Lets time pass, beyond what the frames do.
  void Advance(Seconds span);
  /// Plays the rest of the state's clip at once, unless that loops.
  void Finish();

  Signal<const std::string&> Entered;
  Signal<const std::string&> Exited;

 private:
  void OnStart() override { Settle(); }
  void OnEnable() override { Wake(); }

  std::shared_ptr<const AnimationClip> State(std::string_view name) const;
  bool Applies(const Transition& transition) const;
  void Settle();
  void Enter(std::shared_ptr<const AnimationClip> state);
  void Wake();
  void Step();

  std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> states_;
  std::vector<Transition> transitions_;
  std::set<std::string, std::less<>> triggers_, flags_;
  std::map<std::string, int, std::less<>> integers_;
  std::shared_ptr<ClipRun> run_;
  /// The state that is to be entered next, whatever the transitions say.
  std::shared_ptr<const AnimationClip> requested_;
  bool settling_ = false;
  bool awake_ = false;
};

}  // namespace zen
