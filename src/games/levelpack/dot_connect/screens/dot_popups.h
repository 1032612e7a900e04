#pragma once

#include <string>

#include "engine/canvas/label.h"
#include "games/levelpack/kit/event_manager.h"
#include "games/levelpack/kit/popup.h"
#include "games/levelpack/packs/pack_popups.h"

// Dot connect's own popups around the shared ones, and the star total of its top bar.
namespace zen::dot_connect {

/// The rules. The banner gives way while they show, and comes back over the game screen.
class TutorialPopup : public levelpack::TutorialScreen {
 public:
  using TutorialScreen::TutorialScreen;

 protected:
  void OnShowing(const levelpack::PopupData& inData) override;
  void OnHiding(bool cancelled) override;
};

/// Out of hints: a video gives `hintsToReward` more, through the game manager.
class NotEnoughHintsPopup : public levelpack::Popup {
 public:
  NotEnoughHintsPopup(const levelpack::KitPolicy& policy, int hintsToReward)
      : Popup(policy), hintsToReward_(hintsToReward) {}

 protected:
  void Build(Node& root) override;

 private:
  int hintsToReward_;
};

/// The player's stars, shown at the end of the top bar and raised with every "StarsIncreased".
class StarTotal : public Component {
 public:
  /// A chip with the star and the total, at the end of `parent`.
  static Node& Chip(Node& parent);

  void OnStarsIncreased(const std::string& eventId, const levelpack::EventData& data);

 protected:
  void OnStart() override;

 private:
  void Refresh();

  Ref<Label> starAmountText_;
};

}  // namespace zen::dot_connect
