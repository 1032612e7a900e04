/*
 * Drives a stack of screens through coroutines. A push suspends the covered screen, creates the
 * new one under `Content` and starts its opening; once that ends, the screens behind may be
 * switched off. A pop switches them on again, takes the entry off the stack before its first wait,
 * and only then plays the closing, completes the close task and destroys the node. The stack is
 * therefore already up to date while a closed screen is still animating out. Blocking of input
 * rests on one set of keys, which the back key and the pointer block both consult.
 */
#include "ui/navigation/navigation_screen.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/state_machine.h"
#include "engine/canvas/input.h"
#include "engine/canvas/layers.h"
#include "engine/core/log.h"
#include "platform/analytics/analytics.h"
#include "platform/core/sdk.h"
#include "platform/device/native_popups.h"

namespace zen {
namespace {

// Differs from the default key, so a caller's plain `EnableInput()` does not lift the block of a
// running close animation.
constexpr const char* kClosingInputKey = "ui";

void FinishAnimations(const Node& screen) {
  for (auto* machine : screen.GetAllInChildren<StateMachine>()) machine->Finish();
  for (auto* player : screen.GetAllInChildren<ClipPlayer>()) player->Finish();
}

}  // namespace

void NavigationScreen::OnCreate() {
  // May stay null: after the logged error the stack still works, and `UpdatePointerBlock` skips
  // the raycaster.
  raycaster_ = GetNode().GetInParents<Raycaster>();
  if (!raycaster_) Log::Error("The navigation stack '{}' lies on no canvas", GetNode().Name());
  if (!Content) Content = GetNode();
}

void NavigationScreen::OnUpdate() {
  // The key press is asked for only when the option is on. While input is blocked it is still
  // taken, and then dropped.
  if (HandleAndroidBackButton && Slot<Input>().TakeKeyPress(Key::Back)) OnAndroidBackPressed();
}

void NavigationScreen::OnAndroidBackPressed() {
  if (InputEnabled() && Top()) Top()->OnAndroidBackPressed();
}

UIScreenWithoutIntent& NavigationScreen::PushWithoutSettingIntent(const ScreenTemplate& screenTemplate,
                                                                  Animated animated) {
  if (const auto covered = Top()) {
    covered->OnSuspend();
    ScreenSuspended.Raise(*covered);
  }
  UIScreenWithoutIntent& screen = InstantiateScreen(screenTemplate, *Content);
  stack_.emplace_back(screen);
  if (UseSortingOverrides) {
    screen.GetNode().GetOrAdd<Raycaster>();
    // Counted after the new entry is added, so the bottom screen has depth 1: with the defaults 0
    // and 100, the first screen gets order 100 and the second 200.
    const int depth = static_cast<int>(stack_.size());
    screen.GetNode().GetOrAdd<SortingOverride>().SetOrder(StartingSortingOrder + SortingOrderIncrement * depth);
  }
  DisableScreensBehind(screen, animated == Animated::Yes ? screen.StartOpenAnimation() : screen.SkipOpenAnimation());
  return screen;
}

UIScreenWithoutIntent& NavigationScreen::InstantiateScreen(const ScreenTemplate& screenTemplate, Node& parent) {
  UIScreenWithoutIntent& screen = CreateScreen(screenTemplate, parent);
  // Set before the signal, so listeners can use both. As the stack is itself a screen, `IsClosing`
  // climbs through `Parent`: when a nested stack closes, its screens count as closing too.
  screen.Parent = *this;
  screen.Navigation = *this;
  ScreenPushed.Raise(screen);
  return screen;
}

Task<> NavigationScreen::DisableScreensBehind(Ref<UIScreenWithoutIntent> screen, Task<> opening) {
  if (!DisableHiddenScreens || screen->Transparent || stack_.size() < 2) co_return;
  // Fixed before the wait, as pushes and pops may change the stack meanwhile. With three screens
  // it is 1, the one just under the new top.
  const auto behind = std::ssize(stack_) - 2;
  co_await opening;
  // During the wait the screen may have been destroyed or popped; hiding what it covered would
  // then blank the screens now in view.
  if (screen && !screen->IsClosing()) SetHiddenScreensEnabled(false, behind);
}

Task<> NavigationScreen::NavigateTo(Animated pop, std::function<void()> push) {
  co_await PopInternal(pop);
  push();
}

Task<> NavigationScreen::Pop(Animated animated) {
  co_await PopInternal(animated);
  ResumeLastScreen();
}

void NavigationScreen::PopToRoot(Animated animated) {
  // No screen is ever the goal, so only the size check in `PopUntil` ends the loop.
  PopUntil([](const UIScreenWithoutIntent*) { return false; }, animated);
}

void NavigationScreen::PopEverything(Animated animated) {
  PopToRoot(animated);
  // By now `PopToRoot` has resumed the bottom screen, so that one gets `OnResume` shortly before
  // `OnClose`.
  Pop();
}

// The pops are not awaited. Each shortens the stack before its first wait, so the loop advances
// and the close animations overlap. From four screens with the goal at index 1, two are popped.
void NavigationScreen::PopUntil(bool (*isGoal)(const UIScreenWithoutIntent*), Animated animated) {
  while (stack_.size() > 1 && !isGoal(Top().Get())) PopInternal(animated);
  ResumeLastScreen();
}

// Whatever a screen's own steps throw, the pop goes on to its end: else the screen would stay, and input stay blocked.
Task<> NavigationScreen::PopInternal(Animated animated) {
  if (stack_.empty()) co_return;
  // Must come before the entry is removed, while size - 2 still means the screen below the top.
  // With a single screen that is -1, and nothing happens.
  if (DisableHiddenScreens) SetHiddenScreensEnabled(true, std::ssize(stack_) - 2);
  const auto screen = Top();
  stack_.pop_back();
  if (!screen) co_return;
  // Set before `OnClose`, so a `Close` called from there finds the screen closing and does not pop
  // another one.
  screen->leftStack_ = true;
  try {
    screen->OnClose();
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
  if (animated == Animated::Yes) co_await PlayCloseAnimation(screen);
  // Checked anew at each step, since the screen can be gone after the wait.
  if (screen) screen->CompleteCloseTask();
  if (screen) screen->GetNode().Destroy();
}

Task<> NavigationScreen::PlayCloseAnimation(Ref<UIScreenWithoutIntent> screen) {
  const InputLock lock(*this, kClosingInputKey);
  try {
    // Done apart from the lock, which leaves pointers alone when `DisableInputUponAnimations` is
    // off.
    if (auto* raycaster = screen->GetNode().Get<Raycaster>()) raycaster->SetEnabled(false);
    co_await screen->StartCloseAnimation();
  } catch (const TaskCancelled&) {
    // The screen was destroyed from outside, which ends its animation as well.
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
}

void NavigationScreen::ResumeLastScreen() {
  const auto screen = Top();
  if (!screen) return;
  screen->OnResume();
  ScreenResumed.Raise(*screen);
}

// Walks down from `startIndex` and stops after the first opaque screen. With opaque A and B under
// transparent C and a new top D, it starts at C, switches C and B, and leaves A, which B covers.
// The bounds test also absorbs an index made stale by pops.
void NavigationScreen::SetHiddenScreensEnabled(bool enabled, std::ptrdiff_t startIndex) {
  for (auto index = startIndex; index >= 0 && index < std::ssize(stack_); --index) {
    const auto screen = stack_[index];
    if (!screen) continue;
    if (!enabled && FinishAnimationsOnDisabledScreens) {
      // Ends the polling in `StartOpenAnimation`, should this screen still be opening.
      screen->FinishAnimationsTriggered = true;
      FinishAnimations(screen->GetNode());
    }
    screen->GetNode().SetActive(enabled);
    if (!screen->Transparent) return;
  }
}

void NavigationScreen::DisableInput(const std::string& key) {
  inputDisableKeys_.insert(key);
  UpdatePointerBlock();
}

void NavigationScreen::EnableInput(const std::string& key) {
  inputDisableKeys_.erase(key);
  UpdatePointerBlock();
}

void NavigationScreen::UpdatePointerBlock() {
  if (!DisableInputUponAnimations) return;
  if (raycaster_) raycaster_->SetEnabled(InputEnabled());
  if (UIBlocker) UIBlocker->SetActive(!InputEnabled());
}

// Pushes no screen, so the stack and its signals are untouched. The logging that `Push` does and
// the action that a popup runs in `OnClose` are therefore done here.
Task<bool> NavigationScreen::ShowNativePopup(SimplePopupIntent intent) {
  LogScreenShown(intent.ScreenShownEvent);
  const auto texts = intent.Translated();
  const bool yes =
      co_await (intent.HasNoButton ? NativePopups::ShowPopup(texts.title, texts.message, texts.yes, texts.no)
                                   : NativePopups::ShowPopup(texts.title, texts.message, texts.yes));
  intent.RunAction(yes);
  co_return yes;
}

void NavigationScreen::LogScreenShown(const std::optional<Event>& event) {
  if (event) SDK::Analytics().LogScreenShown(*event);
}

InputLock::InputLock(NavigationScreen& navigation, std::string key) : navigation_(navigation), key_(std::move(key)) {
  navigation.DisableInput(key_);
}

InputLock::~InputLock() {
  // Null when the stack was destroyed before the lock; then there is no key left to free.
  if (navigation_) navigation_->EnableInput(key_);
}

}  // namespace zen
