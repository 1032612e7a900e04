#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/system/device.h"
#include "games/levelpack/kit/popup_manager.h"
#include "games/levelpack/kit/save_manager.h"
#include "games/levelpack/kit/singleton_component.h"
#include "games/levelpack/kit/sound_manager.h"
#include "games/levelpack/packs/level_flow.h"
#include "games/levelpack/packs/pack_events.h"
#include "games/levelpack/packs/pack_host.h"
#include "games/levelpack/packs/progress.h"

namespace zen::levelpack {

/// When a pack game's test switches hold: in a debug build only, or in every build.
enum class TestSwitches { DebugBuildOnly, Always };

/// What the pack games' controllers share: the catalogue, the progress record `Record` (saved under its `SaveId` in
/// the kit's document, with its packs' last completed levels in `packLastCompletedLevel`), the pack and level in
/// play, and the counts and locks that the menus read. A game adds its level's save and its rules.
template <class Game, class Level, class Record>
class PackGameManager : public SingletonComponent<Game>, public ISaveable, public PackHost<Level> {
 public:
  using Pack = PackInfo<Level>;

  /// Test switches of the scene: no pack locks, no level locks, hints without cost.
  bool unlockAllPacks = false, unlockAllLevels = false, freeHints = false;

  std::string SaveId() const override { return Record::SaveId; }
  Json Save() override { return progress_.Save(); }

  Catalogue<Level>& BundleInfos() override { return bundleInfos_; }
  bool IsLevelCompleted(const Level& level) const override { return progress_.IsLevelCompleted(level); }
  bool IsLevelLocked(const Level& level) const override {
    return !DebugUnlockAllLevels() && progress_.IsLevelLocked(level);
  }
  int GetNumCompletedLevels(const Pack& pack) const override {
    return progress_.packLastCompletedLevel.NumCompleted(pack.packId);
  }
  /// The share of the pack's levels completed, from 0 to 1.
  float GetPackProgress(const Pack& pack) const { return PackCompletion(progress_.packLastCompletedLevel, pack); }

  Pack* ActivePackInfo() const { return activePack_; }
  Level* ActiveLevelData() const { return activeLevel_; }
  bool IsPlaying() const { return isPlaying_; }
  const Record& Progress() const { return progress_; }
  /// The Stars pack that the last completion opened.
  Pack* UnlockedPack() const { return unlockedPack_; }

  /// The player has left the level in play: a start still waiting behind its ad does not open it.
  void LeaveLevel() { ++levelVisits_; }

  /// An analytics event with the level's pack and number.
  void GameEventWithPackAndLevel(const std::string& eventName) {
    if (!activeLevel_) return Log::Error("[GameManager] GameEventWithPackAndLevel | There is no active level");
    LogLevelEvent(eventName, BasePayload(*activeLevel_));
  }

 protected:
  PackGameManager(Catalogue<Level> bundleInfos, TestSwitches switches)
      : bundleInfos_(std::move(bundleInfos)), switches_(switches) {}

  /// Joins the kit's save document, from the creation step: what it holds under the save id, or null.
  const Json* RegisterSave() {
    SaveManager* saves = SaveManager::Instance();
    if (!saves) return nullptr;
    saves->Register(static_cast<Game&>(*this));
    return saves->LoadSave(*this);
  }
  /// Makes `level` of `pack` the one in play, as the progress starts it: its save and how the game starts. None when
  /// its text does not parse, which the parser has logged, and the player stays where they are.
  auto EnterLevel(Pack& pack, Level& level) {
    auto started = TryStartLevel(progress_, level);
    if (started) {
      activePack_ = &pack;
      activeLevel_ = &level;
    }
    return started;
  }
  /// The level in play begins behind its interstitial: "LevelStarted" is sent, and the game screen shows it.
  void BeginPlay() {
    if (PackEvents<Level>* events = PackEvents<Level>::Instance()) events->SendEvent(EventIds::kLevelStarted, {});
    isPlaying_ = true;
    OpenGameScreen();
  }
  /// Plays "level-completed" and shows the popup "level_complete" with `data`; its close goes to the game's
  /// `closed`, unless the game is gone by then.
  void ShowLevelComplete(PopupData data, void (Game::*closed)(bool cancelled, const PopupData& outData)) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->Play("level-completed");
    PopupManager* popups = PopupManager::Instance();
    if (!popups) return;
    Game& game = static_cast<Game&>(*this);
    popups->Show(
        PackPopupIds::kLevelComplete, std::move(data),
        Tied(game, [&game, closed](bool cancelled, const PopupData& outData) { (game.*closed)(cancelled, outData); }));
  }
  /// Opens the level just entered behind the interstitial at `placement`: `started` runs once the ad closes, unless
  /// the player has left the level or started another meanwhile.
  void StartBehindAd(const std::string& placement, std::function<void()> started) {
    StartBehindInterstitial(placement, *this, [this, visit = ++levelVisits_, started = std::move(started)] {
      if (visit == levelVisits_) started();
    });
  }
  /// Writes the save document now.
  void SaveNow() const {
    if (SaveManager::Exists()) SaveManager::Instance()->Save();
  }

  /// The test switches as they hold in this build.
  bool DebugUnlockAllPacks() const { return Holds(unlockAllPacks); }
  bool DebugUnlockAllLevels() const { return Holds(unlockAllLevels); }
  bool DebugFreeHints() const { return Holds(freeHints); }

  Catalogue<Level> bundleInfos_;
  Record progress_;
  Pack* activePack_ = nullptr;
  Level* activeLevel_ = nullptr;
  Pack* unlockedPack_ = nullptr;
  bool isPlaying_ = false;

 private:
  bool Holds(bool testSwitch) const {
    return testSwitch && (switches_ == TestSwitches::Always || Slot<Device>().debugBuild);
  }

  TestSwitches switches_;
  /// Counts the levels started and left, so that a level left while its ad still shows does not open after it.
  int levelVisits_ = 0;
};

}  // namespace zen::levelpack
