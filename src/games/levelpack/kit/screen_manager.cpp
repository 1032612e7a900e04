/*
 * Switches between screens by id and works out where each way back leads. Forward and backward
 * moves meet in the three-argument `Show`, which hides the current screen, tells the listeners and
 * shows the next one; only a forward move adds to the back stack. The back key closes a popup if
 * it can, then pops the stack, and at the home screen follows the policy. The back button listens
 * to the same switches to fade itself in and out.
 */
#include "games/levelpack/kit/screen_manager.h"

#include "engine/canvas/button.h"
#include "engine/canvas/input.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "games/levelpack/kit/popup_manager.h"
#include "shell/shell.h"

namespace zen::levelpack {
namespace {

void Run(const std::function<void()>& hook) {
  if (hook) hook();
}

}  // namespace

std::string ScreenManager::CurrentScreenId() const {
  const Screen* current = currentScreen_.Get();
  return current ? current->id : std::string();
}

void ScreenManager::OnStart() {
  backStack_.clear();
  for (const Ref<Screen>& entry : screens) {
    Screen* screen = entry.Get();
    if (!screen) {
      Log::Error("[ScreenController] A screen of the list is missing, so it is left out");
      continue;
    }
    screen->CG();
    screen->Initialize();
    screen->GetNode().SetActive(true);
    screen->Hide(false, true);
  }
  // No screen is current yet, so this first one puts nothing on the stack and raises no
  // `OnSwitchingScreens`.
  Show(homeScreenId, false, true);
}

void ScreenManager::OnUpdate() {
  if (Slot<Input>().TakeKeyPress(Key::Back)) OnBackKey();
}

void ScreenManager::OnBackKey() {
  if (PopupManager::Exists() && PopupManager::Instance()->CloseActivePopup()) return;
  if (CurrentScreenId() != homeScreenId) return Back();
  switch (policy_.backKeyAtHome) {
    case KitPolicy::BackKeyAtHome::Back:
      return Back();
    case KitPolicy::BackKeyAtHome::GameEndThenLobby:
      Run(hooks.endGame);
      [[fallthrough]];
    case KitPolicy::BackKeyAtHome::Lobby:
      return BackToLobby();
  }
}

void ScreenManager::Show(const std::string& screenId) {
  // Only this overload has the check: the other would hide the current screen and show it again.
  if (screenId == CurrentScreenId()) return;
  Show(screenId, false, false);
}

void ScreenManager::Show(const std::string& screenId, bool back, bool immediate) {
  if (policy_.screenNotice == KitPolicy::ScreenNotice::Log) Log::Info("[ScreenController] Showing screen {}", screenId);
  Screen* screen = GetScreenById(screenId);
  if (!screen) {
    Log::Error("[ScreenController] Could not find screen with the given screenId: {}", screenId);
    return;
  }
  if (Screen* current = currentScreen_.Get()) {
    current->Hide(back, immediate);
    // Going from "main" to "bundles" to "pack_levels" leaves "main", "bundles" on the stack; going
    // back then shows "bundles" and leaves "main".
    if (!back) backStack_.push_back(current->id);
    // Listeners still find the old screen as the current one here, for `currentScreen_` changes
    // only after the new screen's `Show`.
    OnSwitchingScreens.Raise(current->id, screenId);
  }
  screen->Show(back, immediate);
  currentScreen_ = *screen;
  OnShowingScreen.Raise(screenId);
}

void ScreenManager::Back() {
  Run(hooks.releaseDrag);
  if (backStack_.empty()) {
    if (policy_.emptyBackStack == KitPolicy::EmptyBackStack::Lobby) return BackToLobby();
    Log::Warning("[ScreenController] There is no screen on the back stack to go back to.");
    return;
  }
  // A copy, because the pop destroys the string on the stack while the id is still needed below.
  // `endGame` runs with the id still on the stack, `afterPop` without it.
  const std::string screenId = backStack_.back();
  if (screenId == ScreenIds::kPackLevels && policy_.backToLevelsEndsGame) Run(hooks.endGame);
  backStack_.pop_back();
  Run(hooks.afterPop);
  Show(screenId, true, false);
}

void ScreenManager::BackTo(const std::string& screenId) {
  while (!backStack_.empty() && backStack_.back() != screenId) backStack_.pop_back();
  // The wanted id stays on top for `Back` to pop. With "main", "bundles", "pack_levels" stacked,
  // going back to "bundles" drops the last, shows "bundles" and leaves "main".
  if (backStack_.empty()) return Home();
  Back();
}

void ScreenManager::Home() {
  if (CurrentScreenId() == homeScreenId) return;
  Show(homeScreenId, true, false);
  ClearBackStack();
}

void ScreenManager::BackToLobby() {
  if (Shell* shell = Shell::Instance().Get()) return shell->GoToLobby();
  Log::Error("[ScreenController] There is no shell to go back to the lobby with");
}

Screen* ScreenManager::GetScreenById(const std::string& screenId) const {
  // Missing entries are passed over, and of two screens with the same id the first is found.
  for (const Ref<Screen>& screen : screens) {
    if (screen && screen->id == screenId) return screen.Get();
  }
  Log::Error("[ScreenTransitionController] No Screen exists with the id {}", screenId);
  return nullptr;
}

void ScreenBackButton::OnStart() {
  if (auto* button = GetNode().Get<Button>()) {
    button->Clicked.Connect(*this, [] {
      if (ScreenManager* screens = ScreenManager::Instance()) screens->Back();
    });
  } else {
    Log::Error("[ScreenBackButton] {} has no button, so it cannot take the player back", GetNode().Name());
  }
  CG().SetAlpha(0);
  ScreenManager* screens = ScreenManager::Instance();
  if (!screens) return;
  screens->OnSwitchingScreens.Connect(*this, [this, screens](const std::string& from, const std::string& to) {
    const std::string& home = screens->HomeScreenId();
    // A switch between two screens that are both away from home leaves the button as it is. From
    // "main" to "bundles" it fades from 0 to 1, and on the way home from 1 to 0.
    if (to != home && from != home) return;
    UIAnimation& fade = UIAnimation::Alpha(CG(), to == home ? 1 : 0, to == home ? 0 : 1, fadeDuration);
    fade.style = UIAnimation::Style::EaseOut;
    fade.Play();
  });
}

}  // namespace zen::levelpack
