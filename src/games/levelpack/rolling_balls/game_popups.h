#pragma once

#include <optional>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/canvas/label.h"
#include "games/levelpack/kit/popup.h"
#include "ui/debug/debug_list_view.h"
#include "ui/debug/element_models.h"

// What stands around the game manager: the level-complete popup, the notches, the background and the debug popup.
namespace zen::rolling_balls {

/// Shown with [level number, score, balls added], three whole numbers. Its one button closes it, and the game
/// manager then starts the next level.
class LevelCompletePopup : public levelpack::Popup {
 public:
  using Popup::Popup;

  Label* LevelNumberText() const { return levelNumberText_.Get(); }
  Label* ScoreText() const { return scoreText_.Get(); }
  Label* BallIncreaseText() const { return ballIncreaseText_.Get(); }

 protected:
  void Build(Node& root) override;
  void OnShowing(const levelpack::PopupData& inData) override;

 private:
  Ref<Label> levelNumberText_, scoreText_, ballIncreaseText_;
};

/// One level object's place in the level: its marks for the one being played and for those done.
class LevelNotch : public Component {
 public:
  Ref<Node> active, completed;
};

/// A notch: a ring, a dot for the object being played and a filled ring for those done.
void BuildLevelNotch(Node& notch);

/// Moves the colour of its node's graphic slowly from one colour of its list to another, never the same twice in a
/// row. A list of one colour stays on it; an empty list leaves the graphic as it is.
class ColorBackground : public Component {
 public:
  std::vector<Color> colors;
  float startDelay = 0, phaseDuration = 6, stayDuration = 4;
  std::optional<Curve> animationCurve;

  Color LastColor() const { return lastColor_; }
  /// A random colour of the list other than the last one.
  std::optional<Color> PickRandColor() const;

 protected:
  void OnStart() override;

 private:
  void PhaseToNextColor(float delay);

  Color lastColor_ = kWhite;
};

/// The testers' page, opened from the settings: the app's rows, then the level and object to play and the ways to
/// complete them. A number that names no level or object is ignored.
class TumblewellDebugInfoScreen : public levelpack::Popup {
 public:
  using Popup::Popup;

  using Models = Vantor::UI::DebugElements::ElementModels;
  Models GetModels();

 protected:
  void Build(Node& root) override;
  void OnShowing(const levelpack::PopupData& inData) override;

 private:
  Vantor::UI::DebugElements::DebugListView view_;
};

}  // namespace zen::rolling_balls
