#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/canvas/pointer_handlers.h"
#include "engine/scene/component.h"
#include "ui/sound/sound_effect.h"

namespace zen {

/// Plays, pauses and stops one of several sounds, on request or when something happens to its node. Presses count only
/// while a control on the same node is interactable.
class SoundEffectPlayer : public Component, public PressHandler {
 public:
  using Data = SoundOptions;

  enum class Order { Random, Sequential };
  enum class Occurrence { Enable, Disable, Down, Release, Click };

  struct Settings {
    std::vector<SoundEffect> soundEffects;
    Order playOrder = Order::Random;
    std::set<Occurrence> playOn, pauseOn, stopOn;
    /// Players with the same id share one place in their sequence.
    std::string staticId;
    Data data;
  };

  explicit SoundEffectPlayer(Settings settings) : settings_(std::move(settings)) {}

  void Play();
  /// These two act on the sound that was played last.
  void Pause();
  void Stop();
  /// The sequence begins again.
  void ResetIndex();
  bool HasStaticIndex() const { return !settings_.staticId.empty(); }

  bool IsInteractable() const override;

 private:
  static constexpr int kNothingPlayed = -1;

  void OnEnable() override { Handle(Occurrence::Enable); }
  void OnDisable() override;
  void OnAppQuit() override { isQuitting_ = true; }
  void OnPointerDown(const PointerEvent&) override { HandlePress(Occurrence::Down); }
  void OnPointerUp(const PointerEvent&) override { HandlePress(Occurrence::Release); }
  void OnPointerClick(const PointerEvent&) override { HandlePress(Occurrence::Click); }

  int GetIndex() const;
  void Handle(Occurrence occurrence);
  void HandlePress(Occurrence occurrence);

  Settings settings_;
  int currentIndex_ = kNothingPlayed;
  bool isQuitting_ = false;
};

}  // namespace zen
