#pragma once

#include "platform/core/manager_singleton.h"
#include "ui/navigation/navigation_screen.h"

namespace zen::Sudoku {

/// Shows the banner only while the game screen is on top. It shares its node with the navigation stack.
class BannerController : public ManagerSingleton<BannerController> {
 public:
  enum class Start { Disabled, Enabled };

  explicit BannerController(Start start) : enabledOnStart_(start == Start::Enabled) {}

  bool Enabled() const { return watching_; }
  void Enable();
  void Disable();

 private:
  void OnCreate() override;
  void OnDisable() override { Disable(); }
  void OnScreenChanged() const;

  Ref<NavigationScreen> navigation_;
  bool enabledOnStart_;
  bool watching_ = false;
};

}  // namespace zen::Sudoku
