#pragma once

#include <functional>
#include <memory>

#include "datakit/processes_queue.h"
#include "ui/navigation/navigation_screen.h"

namespace zen::BlockPuzzle {

/// The block puzzle's screen stack. It hands the back key to its top screen itself, and shows the game's popups one
/// at a time, a second apart.
class KerrowaNavigation : public NavigationScreen {
 public:
  /// The stack of the open scene; null when there is none.
  static Ref<KerrowaNavigation> Instance();

  /// Queues a popup: the getter runs when the popups before it have ended.
  void PushQueue(ProcessesQueue::ProcessGetter getter);
  /// Queues a screen, which counts as running while it is on the stack.
  template <class TScreen>
  void PushQueue(std::function<TScreen&()> screenGetter) {
    PushQueue([screenGetter = std::move(screenGetter)] { return LiveIndicatorOf(screenGetter()); });
  }

 protected:
  void OnUpdate() override;

 private:
  static std::shared_ptr<ProcessIndicator> LiveIndicatorOf(Component& screen);

  std::unique_ptr<ProcessesQueue> popupDialogsQueue_ = std::make_unique<ProcessesQueue>(1.0f);
};

}  // namespace zen::BlockPuzzle
