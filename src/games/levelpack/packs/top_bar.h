#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "engine/scene/component.h"
#include "games/levelpack/kit/event_manager.h"

namespace zen::levelpack {

/// The bar over the pack games' screens: the way home or back, the level's number while a level is played, and the
/// settings.
class TopBar : public Component {
 public:
  static constexpr float kSwapSeconds = 0.5f;

  /// The 0-based index of the level being played; none when there is none.
  std::function<std::optional<int>()> activeLevelIndex;
  /// Subscribes the bar to the game's events as it starts: "LevelStarted", and "BundleSelected" where the header
  /// names the bundle.
  std::function<void(TopBar&)> listenToGameEvents;
  /// The settings; a bar without them shows no settings button.
  std::function<void()> openSettings;
  /// The header that the screen about to show brings; none keeps the one there, and leaving the game then clears it.
  std::function<std::optional<std::string>(const TopBar& bar, const std::string& toScreenId)> headerFor;
  /// The name of a "BundleSelected"'s bundle.
  std::function<std::string(const EventData& data)> bundleNameOf;
  /// The name of the bundle selected last.
  std::string selectedBundleName;

  Node* BackButton() const { return backButton_.Get(); }
  Node* HomeButton() const { return homeButton_.Get(); }
  Label* HeaderText() const { return headerText_.Get(); }
  /// The trailing end of the bar, for a game's own controls.
  Node* Trailing() const { return trailing_.Get(); }

  void OnSwitchingScreens(const std::string& fromScreenId, const std::string& toScreenId);
  void OnLevelStarted(const std::string& eventId, const EventData& data);
  void OnBundleSelected(const std::string& eventId, const EventData& data);
  /// Shows home at the home screen, else back.
  void BackButtonRefresh(bool isHome);

 protected:
  void Build(Node& root) override;
  void OnStart() override;

 private:
  Ref<Node> backButton_, homeButton_, trailing_, settingsButton_;
  Ref<Label> headerText_;
};

}  // namespace zen::levelpack
