#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "games/levelpack/kit/kit_policy.h"
#include "games/levelpack/kit/screen.h"
#include "games/levelpack/kit/singleton_component.h"

namespace zen::levelpack {

/// The ids of the screens that the kit itself knows.
namespace ScreenIds {
inline constexpr char kHome[] = "main";
inline constexpr char kBundles[] = "bundles";
inline constexpr char kPackLevels[] = "pack_levels";
inline constexpr char kGame[] = "game";
}  // namespace ScreenIds

/// Shows the scene's screens one at a time by id, keeps the ids shown before on a back stack, and answers the back
/// key: the top popup first, then the screens, and at last the lobby.
class ScreenManager : public SingletonComponent<ScreenManager> {
 public:
  /// Where the game steps in as the player goes back. Each may be empty.
  struct GameHooks {
    /// First of all: lets go of a piece being dragged.
    std::function<void()> releaseDrag;
    /// The player leaves the level being played, for the level list or for the lobby.
    std::function<void()> endGame;
    /// After the top id has left the stack.
    std::function<void()> afterPop;
  };

  explicit ScreenManager(const KitPolicy& policy, std::vector<Ref<Screen>> screenList = {})
      : screens(std::move(screenList)), policy_(policy) {}

  std::string homeScreenId = ScreenIds::kHome;
  std::vector<Ref<Screen>> screens;
  GameHooks hooks;

  /// (from, to), before the new screen's transition.
  Signal<std::string, std::string> OnSwitchingScreens;
  /// After it.
  Signal<std::string> OnShowingScreen;

  const std::string& HomeScreenId() const { return homeScreenId; }
  /// Empty while there is none.
  std::string CurrentScreenId() const;
  Screen* CurrentScreen() const { return currentScreen_.Get(); }
  const std::vector<std::string>& BackStack() const { return backStack_; }

  /// Does nothing when that screen is the current one.
  void Show(const std::string& screenId);
  void Show(const std::string& screenId, bool back, bool immediate);
  void Back();
  /// Goes back to that screen, or home when the stack does not hold it.
  void BackTo(const std::string& screenId);
  void Home();
  void ClearBackStack() { backStack_.clear(); }
  void BackToLobby();
  Screen* GetScreenById(const std::string& screenId) const;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void OnBackKey();

  const KitPolicy& policy_;
  std::vector<std::string> backStack_;
  Ref<Screen> currentScreen_;
};

/// The on-screen way back: it fades in whenever the player leaves the home screen, and out on the way home.
class ScreenBackButton : public UiComponent {
 public:
  float fadeDuration = 0.5f;

 protected:
  void OnStart() override;
};

}  // namespace zen::levelpack
