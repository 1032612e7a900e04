#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "ui/navigation/screen_factory.h"
#include "ui/navigation/simple_popup_intent.h"
#include "ui/navigation/ui_screen.h"

namespace zen {

class Raycaster;

enum class Animated : bool { No, Yes };
enum class PopupKind { Screen, Native };

/// The stack of one scene's screens. It makes them, animates them in and out, and hands the back key to the top one.
class NavigationScreen : public UIScreenWithoutIntent, public ScreenSource {
 public:
  static constexpr const char* kDefaultInputKey = "default";

  template <class TScreen>
  TScreen& Push(IntentOf<TScreen> intent = {}, Animated animated = Animated::Yes) {
    auto& screen = dynamic_cast<TScreen&>(PushWithoutSettingIntent(TemplateFor<TScreen>(intent), animated));
    screen.SetIntent(std::move(intent));
    LogScreenShown(static_cast<UIScreenWithoutIntent&>(screen).ScreenShownEvent());
    return screen;
  }

  /// Pops the top screen at once, and pushes. The screen below is not resumed in between.
  template <class TScreen>
  TScreen& Replace(IntentOf<TScreen> intent = {}) {
    PopInternal(Animated::No);
    return Push<TScreen>(std::move(intent));
  }

  /// Pops the top screen, waits until it is gone, and pushes. The screen below is not resumed in between.
  template <class TScreen>
  Task<Ref<TScreen>> NavigateTo(IntentOf<TScreen> intent = {}, Animated push = Animated::Yes,
                                Animated pop = Animated::Yes) {
    Ref<TScreen> screen;
    co_await NavigateTo(pop, [&] { screen = Push<TScreen>(std::move(intent), push); });
    co_return screen;
  }

  /// Pops the top screen, and resumes the next when it is gone.
  Task<> Pop(Animated animated = Animated::Yes);
  /// Pops down to a `TScreen`, or to the bottom screen, and resumes that at once.
  template <class TScreen>
  void PopTo(Animated animated = Animated::Yes) {
    PopUntil(ScreenClass::Of<TScreen>().includes, animated);
  }
  void PopToRoot(Animated animated = Animated::Yes);
  /// The last screen always closes with animation.
  void PopEverything(Animated animated = Animated::Yes);

  /// True when the player answers yes. The intent's action runs before the task completes.
  template <class TScreen>
  Task<bool> ShowPopup(SimplePopupIntent intent, PopupKind kind = PopupKind::Screen) {
    if (UseNativePopups || kind == PopupKind::Native) co_return co_await ShowNativePopup(std::move(intent));
    co_return co_await Push<TScreen>(std::move(intent)).CloseTask();
  }

  /// Bottom first. A screen leaves it at the very start of its pop.
  const std::vector<Ref<UIScreenWithoutIntent>>& Stack() const { return stack_; }
  /// Empty when the stack is.
  Ref<UIScreenWithoutIntent> Top() const { return stack_.empty() ? nullptr : stack_.back(); }

  /// Input is blocked while any key is held. The keys are a set: one `EnableInput` frees a key however often taken.
  void DisableInput(const std::string& key = kDefaultInputKey);
  void EnableInput(const std::string& key = kDefaultInputKey);
  bool InputEnabled() const { return inputDisableKeys_.empty(); }

  /// Hands the back key to the top screen, unless input is blocked.
  void OnAndroidBackPressed() override;
  static void LogScreenShown(const std::optional<Event>& event);

  Signal<UIScreenWithoutIntent&> ScreenSuspended;
  Signal<UIScreenWithoutIntent&> ScreenResumed;
  /// The screen has been made, and is about to join the stack.
  Signal<UIScreenWithoutIntent&> ScreenPushed;

  /// The parent of the screens; by default the stack's own node.
  Ref<Node> Content;
  /// Shown while input is blocked. Optional.
  Ref<Node> UIBlocker;
  /// Hides the screens that an opaque one covers, once that has opened.
  bool DisableHiddenScreens = false;
  bool FinishAnimationsOnDisabledScreens = false;
  bool UseSortingOverrides = false;
  bool UseNativePopups = false;
  /// A held key blocks pointers too, not only the back key.
  bool DisableInputUponAnimations = true;
  bool HandleAndroidBackButton = false;
  int StartingSortingOrder = 0;
  int SortingOrderIncrement = 100;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

  virtual UIScreenWithoutIntent& InstantiateScreen(const ScreenTemplate& screenTemplate, Node& parent);
  virtual Task<> NavigateTo(Animated pop, std::function<void()> push);

 private:
  UIScreenWithoutIntent& PushWithoutSettingIntent(const ScreenTemplate& screenTemplate, Animated animated);
  Task<> DisableScreensBehind(Ref<UIScreenWithoutIntent> screen, Task<> opening);
  Task<> PopInternal(Animated animated);
  Task<> PlayCloseAnimation(Ref<UIScreenWithoutIntent> screen);
  void PopUntil(bool (*isGoal)(const UIScreenWithoutIntent*), Animated animated);
  void ResumeLastScreen();
  void SetHiddenScreensEnabled(bool enabled, std::ptrdiff_t startIndex);
  void UpdatePointerBlock();
  Task<bool> ShowNativePopup(SimplePopupIntent intent);

  std::vector<Ref<UIScreenWithoutIntent>> stack_;
  std::set<std::string> inputDisableKeys_;
  Ref<Raycaster> raycaster_;
};

/// Blocks a stack's input for as long as it lives: the way for a coroutine, which may be unwound at any wait.
class [[nodiscard]] InputLock {
 public:
  explicit InputLock(NavigationScreen& navigation, std::string key = NavigationScreen::kDefaultInputKey);
  ~InputLock();
  InputLock(const InputLock&) = delete;
  InputLock& operator=(const InputLock&) = delete;

 private:
  Ref<NavigationScreen> navigation_;
  std::string key_;
};

}  // namespace zen
