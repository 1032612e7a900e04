#pragma once

#include <optional>
#include <string_view>

#include "engine/core/waits.h"
#include "engine/scene/node.h"
#include "platform/analytics/event.h"
#include "ui/navigation/screen_template.h"

namespace zen {

class NavigationScreen;
class StateMachine;

/// The stack, as its screens know it.
using INavigation = NavigationScreen;

/// What the navigation stack needs of a screen. A screen builds its nodes in `Build`; its creation step runs before
/// `Parent` and `Navigation` are set.
class UIScreenWithoutIntent : public Component {
 public:
  /// A screen that animates has a state machine with these triggers and states on its own node.
  static constexpr std::string_view AnimatorTriggerOpen = "Open", AnimatorTriggerClose = "Close";
  static constexpr std::string_view AnimatorStateIdle = "Idle", AnimatorStateClose = "Close", AnimatorStateOff = "Off";

  /// The screen has just left the stack; its close animation follows. It may push and pop others.
  virtual void OnClose() {}
  virtual void OnResume() { isSuspended_ = false; }
  virtual void OnSuspend() { isSuspended_ = true; }

  virtual Task<> StartOpenAnimation();
  /// A screen that opened without animation closes without.
  virtual Task<> StartCloseAnimation();
  virtual Task<> SkipOpenAnimation() { return {}; }
  /// For a screen's own use; the stack never calls it.
  virtual void CloseAnimationComplete() {}

  /// Pops the stack's top screen, which need not be this one. Does nothing once this one has left the stack.
  virtual void Close();
  virtual void OnAndroidBackPressed();
  /// Logged as a shown screen after the push.
  virtual std::optional<Event> ScreenShownEvent() { return std::nullopt; }

  bool IsSuspended() const { return isSuspended_; }
  /// Whether the screen, or the one that hosts it, has left the stack.
  bool IsClosing() const { return leftStack_ || (Parent && Parent->IsClosing()); }
  /// Completes with `closeTaskResult` after the close animation; cancelled when the scene ends first.
  Task<bool> CloseTask() const { return closed_.GetTask(); }
  void CompleteCloseTask() { closed_.Complete(closeTaskResult); }

  /// The screens under this one show through, and are not hidden.
  bool Transparent = false;
  bool AndroidBackClosesScreen = true;
  bool FinishAnimationsTriggered = false;
  Ref<UIScreenWithoutIntent> Parent;
  Ref<INavigation> Navigation;

 protected:
  bool closeTaskResult = false;

 private:
  friend class NavigationScreen;

  bool isSuspended_ = false;
  bool leftStack_ = false;
  Ref<StateMachine> animator_;
  CompletionSource<bool> closed_;
};

struct EmptyIntent {};

/// A screen that can be pushed, with its arguments.
template <class TIntent = EmptyIntent>
class UIScreen : public UIScreenWithoutIntent {
 public:
  using IntentType = TIntent;

  const TIntent& Intent() const { return intent_; }

  /// Stores the intent and loads the screen.
  Task<> SetIntent(TIntent intent) {
    intent_ = std::move(intent);
    OnScreenLoading();
    const TaskStatus load = co_await Outcome(LoadScreenAsync());
    if (load == TaskStatus::Completed) OnScreenLoaded();
    if (load == TaskStatus::Failed) OnScreenLoadFailed();
  }

  /// Lets a class pick another template for some intents. Asked before the screen exists.
  virtual std::optional<ScreenTemplate> ScreenTemplateOverride(const TIntent&) const { return std::nullopt; }

 protected:
  virtual void OnScreenLoading() {}
  virtual Task<> LoadScreenAsync() { return {}; }
  virtual void OnScreenLoaded() {}
  virtual void OnScreenLoadFailed() {}

 private:
  TIntent intent_{};
};

template <class TScreen>
using IntentOf = typename TScreen::IntentType;

}  // namespace zen
