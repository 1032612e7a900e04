#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/label.h"
#include "engine/world/camera.h"
#include "engine/world/material.h"
#include "games/levelpack/kit/object_pool.h"
#include "games/levelpack/kit/popup.h"
#include "games/levelpack/kit/save_manager.h"
#include "games/levelpack/kit/singleton_component.h"
#include "games/levelpack/rolling_balls/level_objects.h"
#include "games/levelpack/rolling_balls/rules/game_save.h"
#include "platform/analytics/game_events.h"

namespace zen {
class PhysicsWorld;
}

namespace zen::rolling_balls {

/// What the scene hands the game manager to build and show a level with.
struct GameParts {
  /// Holds the physics world; the level is built under it.
  Ref<Node> world;
  Ref<Camera> camera;
  /// A ball of diameter 1, with its body, its renderer and a `Sphere`; it is scaled to `ballDiameter`.
  Template ballTemplate;
  float ballDiameter = 0.2f;
  /// By increase step; the first for the first balls.
  std::vector<Material> ballMaterials;
  Material wallMaterial;
  /// The board behind each maze; none without one.
  std::optional<Material> boardMaterial;
  /// The end piece below the last level object.
  Template cylinderTemplate;
  Ref<Label> levelNumberText, scoreText, ballsLeftText;
  /// The floating "+n" and its container, in the controls' canvas.
  Template ballScoreTextTemplate;
  Ref<Node> ballScoreTextContainer;
  /// A notch with the children "active" and "completed", and the row it stands in.
  Template levelNotchTemplate;
  Ref<Node> levelNotchContainer;
};

/// Plays the endless levels: each a stack of a few mazes, the active one turned by the player's finger until every
/// ball has rolled out of it and flown into the next; then more balls every few levels. It saves its counters under
/// "game" in the kit's document, reports starts and ends, asks for an interstitial before each maze, and answers the
/// back key.
class GameManager : public levelpack::SingletonComponent<GameManager>, public levelpack::ISaveable {
 public:
  static constexpr char kSaveId[] = "game";
  static constexpr float kTransitionSeconds = 1;

  GameManager(std::vector<LevelInfo> levels, GameParts parts);
  ~GameManager() override;

  float rotationMultiplier = 1;
  int numLevelsBetweenAds = 3;
  BallRules rules;
  MazeSizes sizes;
  float spaceBetweenLevelObjects = 15;

  std::string SaveId() const override { return kSaveId; }
  Json Save() override;
  /// The saved record, as the registry holds it; false when there is none or it does not read.
  bool LoadSave();
  void LoadSaveFromDictionary(const GameSave& save);

  void StartLevel(int levelIndex, int objIndex, int ballCount);
  /// The next level, after the level-complete popup.
  void StartLevel(int levelIndex);
  void NextLevelObject();
  void ActiveLevelCompleted();
  void OnClickRestartLevel();
  void OnClickBackToLobby();
  void Clear();
  void SetBlockInput(bool blocked) { blockInput_ = blocked; }
  /// From the exit boxes of the ball's own level object.
  void OnSphereExitedLevel(Sphere& ball);

  /// From the debug screen: a level and object that exist, 1-based; others are ignored with a line in the log.
  void SelectAndStartLevel(int levelNumber, int objNumber, std::optional<int> ballCount = std::nullopt);
  void ForceNextLevel() { ActiveLevelCompleted(); }
  void ForceNextSubLevel() { NextLevelObject(); }

  const LevelInfo* ActiveLevel() const { return activeLevel_; }
  int ActiveLevelIndex() const { return state_.activeLevelIndex; }
  int ActiveLevelObjIndex() const { return state_.activeLevelObjIndex; }
  int Score() const { return state_.score; }
  float GameLength() const { return state_.gameLength; }
  int NumBallsTotal() const { return state_.numBallsTotal; }
  int NumBallsOut() const { return state_.numBallsOut; }
  int NumLevelsLeftTillBallIncrease() const { return state_.numLevelsLeftTillBallIncrease; }
  int LevelCount() const { return static_cast<int>(levelInfos_.size()); }
  bool IsLevelActive() const { return isLevelActive_; }
  bool IsAnimating() const { return isAnimating_; }
  /// The main object of the active level object, which turns; null while no level is built.
  Node* ActiveMainLevelObject() const;
  const std::vector<Sphere*>& ActiveSpheres() const { return activeSpheres_; }
  PhysicsWorld* Physics() const;
  /// How far the active maze reaches from its middle in the world, its board included and turned any way; 0 while
  /// none is built.
  float ActiveReach() const;

  /// The balls in play, the layers they spawn in and the material of each, as the level's numbers give them.
  static int SpawnLayers(float wallLength, float diameter);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

 private:
  void ShowADInterstitial(std::function<void()> action);
  void BuildActiveLevel(int levelIndex, int objIndex, int ballCount);
  void SpawnSpheres(int count);
  const Material& BallMaterial(int spawnNumber) const;
  void IncScore(int points);
  void SetScoreText();
  void SetBallsLeftText();
  void SetLevelNotches();
  void ShowFloatingScoreIncText(Vec3 worldPoint);
  void OnLevelCompletePopupClosed(bool cancelled, const levelpack::PopupData& outData);
  void StepTransition();
  /// Shows the level objects from `first` to `last`, those that face the viewer or turn to, and hides the others.
  void ShowMazes(int first, int last);
  void StepTurning();
  Vec2 GetMouseVector() const;
  void GameStartEvent(GameStartType type, const std::string& screen) const;
  void GameEndEvent(GameEndReason reason, const std::string& screen) const;
  void ReportShellGameStart() const;
  bool IsCovered() const;

  std::vector<LevelInfo> levelInfos_;
  GameParts parts_;
  GameSave state_;
  const LevelInfo* activeLevel_ = nullptr;
  BuiltLevel built_;
  std::vector<Sphere*> activeSpheres_;
  std::unique_ptr<levelpack::ObjectPool> spherePool_, ballTextPool_, levelNotchPool_;
  Ref<Node> flights_;
  bool isLevelActive_ = false;
  bool isAnimating_ = false;
  bool blockInput_ = false;
  int fromObjIndex_ = 0, toObjIndex_ = 0;
  float timer_ = 0;
  Vec2 lastMouseDir_{0};
  /// Half the depth of the built level's walls; each level sets it for its balls.
  float wallLength_ = 0.35f;
  float containerScale_ = 1;
  /// A ball has left since the last save: the game is saved at the end of the frame, once however many left.
  bool savePending_ = false;
  /// Counts the level builds, so that a completion action of an earlier one does nothing.
  int buildSerial_ = 0;
};

}  // namespace zen::rolling_balls
