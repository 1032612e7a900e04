/*
 * Finds the scene's screen stack, passes popups to its queue and sends the back key to the top
 * screen.
 */
#include "games/block_puzzle/kerrowa_navigation.h"

#include "datakit/ui_helpers.h"
#include "engine/canvas/input.h"
#include "engine/core/runtime.h"
#include "shell/base_application.h"

namespace zen::BlockPuzzle {

Ref<KerrowaNavigation> KerrowaNavigation::Instance() {
  const auto application = BaseApplication::Instance();
  if (!application) return nullptr;
  return application->GetNode().GetInChildren<KerrowaNavigation>(Search::All);
}

void KerrowaNavigation::PushQueue(ProcessesQueue::ProcessGetter getter) { popupDialogsQueue_->Push(std::move(getter)); }

// The framework's own handling of the key stays off, or the key would be delivered twice.
void KerrowaNavigation::OnUpdate() {
  NavigationScreen::OnUpdate();
  // Input is tested first, so while it is disabled the key press is not taken. With an empty stack
  // the press is taken and has no effect.
  if (!InputEnabled() || !Slot<Input>().TakeKeyPress(Key::Back)) return;
  if (const auto top = Top()) top->OnAndroidBackPressed();
}

std::shared_ptr<ProcessIndicator> KerrowaNavigation::LiveIndicatorOf(Component& screen) {
  return UIHelpers::LiveIndicator(screen);
}

}  // namespace zen::BlockPuzzle
