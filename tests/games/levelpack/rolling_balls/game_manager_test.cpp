/*
 * Runs the game's manager in a scene built from small parts and drives it through its public
 * calls, pointer input and stored saves. Balls are reported out by hand instead of rolling out,
 * and frames are then run so that their flights and the turn to the next object can finish. The
 * manager starts from whatever is stored when it is built, so tests of saved games restart, store
 * and build in that order. Level and object numbers passed to it start at 1, while the indices it
 * reports and saves start at 0.
 */
#include "games/levelpack/rolling_balls/game_manager.h"

#include <limits>
#include <set>

#include <gtest/gtest.h>

#include "ads/manager/ad_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/input.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/stage.h"
#include "engine/world/mesh_renderer.h"
#include "engine/world/meshes.h"
#include "engine/world/transform.h"
#include "games/levelpack/kit/kit_scene.h"
#include "games/levelpack/kit/popup_manager.h"
#include "games/levelpack/rolling_balls/tumblewell_events.h"
#include "platform/core/sdk.h"
#include "shell/shell.h"

namespace zen::rolling_balls {
namespace {

using levelpack::KitPolicy;
using levelpack::TestPopup;

/// Interstitials that stay on screen until they are closed.
class HeldInterstitials : public AdManager {
 public:
  using AdManager::ShowInterstitial;
  // Keeps the callback instead of calling it, so the game stays in the state between asking for
  // the interstitial and its closing.
  AdShowResult ShowInterstitial(const std::string&, Completed completed, SharedPayload) override {
    held_.push_back(std::move(completed));
    return {};
  }
  void CloseAll() {
    // The list is emptied before the callbacks run. A callback may ask for another interstitial,
    // which then goes into the fresh list and waits for the next `CloseAll` instead of changing
    // the list being walked.
    for (const Completed& completed : std::exchange(held_, {})) completed();
  }

 private:
  std::vector<Completed> held_;
};

constexpr char kCircle[] = R"({"levelType": 0, "numInnerRings": 0, "numStraightWalls": 4})";
constexpr char kSquare[] = R"({"levelType": 1, "gridMiddleSize": 2, "gridOuterSize": 1})";

/// Twelve levels: the first of two objects, the others of one.
std::vector<LevelInfo> Levels() {
  // The outer list holds levels and the inner one a level's objects: level 1 has a circle and a
  // square, levels 2 to 12 a square each.
  std::vector<std::vector<levelpack::LevelSource>> files;
  files.push_back({[] { return std::string(kCircle); }, [] { return std::string(kSquare); }});
  for (int level = 1; level < 12; ++level) files.push_back({[] { return std::string(kSquare); }});
  return MakeLevelInfos(std::move(files));
}

class RollingGameManagerTest : public levelpack::KitSceneTest {
 protected:
  // Every test starts with a built game. One that needs other parts or another save calls
  // `Restart` and then `Build` again.
  RollingGameManagerTest() { Build(); }

  /// The scene of a game, its parts as given here but for what `alter` changes.
  void Build(const std::function<void(GameParts&)>& alter = {}) {
    // The save, popup and other managers are added before the game manager, which uses them as it
    // starts. The two frames at the end let the level begin.
    const KitPolicy& policy = KitPolicy::RollingBalls();
    Scene().AddChild("shell").Add<Shell>();
    Node& managers = Scene().AddChild("managers");
    managers.Add<levelpack::SaveManager>(policy);
    Node& ui = Scene().AddChild("ui");
    ui.Add<Canvas>();
    std::vector<levelpack::PopupManager::PopupInfo> popups;
    for (const char* id : {"level_complete", "settings"}) {
      auto& popup = ui.AddChild(std::string("popup/") + id).Add<TestPopup>(policy);
      // Without an animation a popup's hiding takes no time, so the tests need just a few frames
      // for what follows it.
      popup.animDuration = 0;
      popups.push_back({id, popup});
      popups_[id] = &popup;
    }
    managers.Add<levelpack::PopupManager>(std::move(popups));
    Node& world = Scene().AddChild("world");
    world.Add<Transform>();
    world.Add<PhysicsWorld>();
    Node& notches = ui.AddChild("notches");
    GameParts parts{.world = world,
                    .ballTemplate =
                        [](Node& ball) {
                          ball.Add<Transform>();
                          ball.Add<Body>(Motion::Dynamic).AddSphere(0.5f);
                          ball.Add<MeshRenderer>(SphereMesh(0.5f, 4));
                          ball.Add<Sphere>();
                        },
                    .ballMaterials = {Material{kWhite}, Material{kBlack}},
                    .levelNotchTemplate =
                        [](Node& notch) {
                          notch.AddChild("active");
                          notch.AddChild("completed");
                        },
                    .levelNotchContainer = notches};
    // Runs after all default parts are set, so a test can take away a single one and keep the
    // rest.
    if (alter) alter(parts);
    manager_ = &Scene().AddChild("game").Add<GameManager>(Levels(), std::move(parts));
    RunFrames(2);
  }

  /// Quits with the game saved, as leaving it does, and opens it again.
  void Reopen() {
    // Saving comes first, because `Restart` ends the scene that holds the progress.
    levelpack::SaveManager::Instance()->Save();
    Restart();
    Build();
  }

  /// Every ball of the active object out, and their flights over.
  void EmptyObject() {
    // The loop walks a copy, since the last ball's exit may make the manager change its own list.
    // The 60 frames finish the flights, but not the turn to the next object that starts after
    // them.
    for (Sphere* ball : std::vector(manager_->ActiveSpheres())) manager_->OnSphereExitedLevel(*ball);
    RunFrames(60);
  }

  Json Saved() { return manager_->Save(); }
  /// The record without the time played, which runs on.
  Json Progress() {
    // Without this, two records taken some frames apart would differ even when nothing had
    // happened in the game.
    Json saved = Saved();
    saved.erase("gameLength");
    return saved;
  }

  /// Whether each object of the level in play shows its walls, in order.
  std::vector<bool> MazesShown() const {
    // One entry for each object, true when its wall renderer is there and enabled. With no level
    // container in the scene the result is empty.
    std::vector<bool> shown;
    const Node* container = Scene().Find("level-container");
    if (!container) return shown;
    for (const auto& object : container->Children()) {
      if (object->Name() != "level-object-container") continue;
      const Node* walls = object->Find("wall-pieces");
      const auto* renderer = walls ? walls->Get<MeshRenderer>() : nullptr;
      shown.push_back(renderer && renderer->IsEnabled());
    }
    return shown;
  }

  // The distinct depths at which the balls lie, in rising order, so that `rbegin` gives the layer
  // with the largest z. It has to be read soon after a build, before the balls have moved far.
  std::set<float> Layers() const {
    std::set<float> depths;
    for (const Sphere* ball : manager_->ActiveSpheres())
      depths.insert(ball->GetNode().Require<Transform>().Position().z);
    return depths;
  }

  GameManager* manager_ = nullptr;
  std::map<std::string, TestPopup*> popups_;
};

TEST_F(RollingGameManagerTest, BallsOutScoreTheLevelAndTheLastFlightOpensTheNextObjectFull) {
  ASSERT_EQ(manager_->ActiveSpheres().size(), 15u);
  EXPECT_TRUE(manager_->IsLevelActive());
  Sphere& first = *manager_->ActiveSpheres()[0];
  manager_->OnSphereExitedLevel(first);
  // The exit boxes overlap at the corners: the same ball is counted once.
  manager_->OnSphereExitedLevel(first);
  EXPECT_EQ(manager_->NumBallsOut(), 1);
  EXPECT_EQ(manager_->Score(), 1);

  // This hands over the first ball a third time, as the list keeps balls that are out. The score
  // is therefore 15 and not 16 or more.
  EmptyObject();
  EXPECT_EQ(manager_->Score(), 15);
  EXPECT_EQ(manager_->ActiveLevelObjIndex(), 1);
  // Advanced, the object's count starts again: the save made before the next object's interstitial resumes it with
  // all its balls.
  EXPECT_EQ(ParseJson(StoredText(KitPolicy::RollingBalls())).at("game").at("numSpheresOut"), 0);
  EXPECT_EQ(Saved().at("numSpheresOut"), 0);
  EXPECT_EQ(Saved().at("activeLevelObjIndex"), 1);
  EXPECT_EQ(manager_->ActiveSpheres().size(), 15u);
  EXPECT_TRUE(manager_->IsAnimating());
  // The turn needs about as long again as the flights did; one frame more than 60 lets it come to
  // its end.
  RunFrames(61);
  EXPECT_FALSE(manager_->IsAnimating());
  EXPECT_EQ(events_.Last("Game_End").Payload.At("game_subtype"), "1_1");
  EXPECT_EQ(events_.Last("Game_Start").Payload.At("game_subtype"), "1_2");

  EmptyObject();
  // The popup gets the level number, the score of 30 from two objects of 15 balls, and the number
  // of balls added. The save already names the next level while the popup is open, so quitting
  // here does not repeat the finished one.
  EXPECT_EQ(popups_["level_complete"]->shownWith.size(), 3u);
  EXPECT_EQ(std::any_cast<int>(popups_["level_complete"]->shownWith[0]), 1);
  EXPECT_EQ(std::any_cast<int>(popups_["level_complete"]->shownWith[1]), 30);
  EXPECT_EQ(Saved().at("activeLevelIndex"), 1);
  popups_["level_complete"]->Hide(false);
  RunFrames(3);
  EXPECT_EQ(manager_->ActiveLevel()->LevelNumber, 2);
  EXPECT_EQ(events_.Last("Game_Start").ScreenName, TumblewellEvents::kGameEnd);
}

// The objects that lie flat above and below the one in play are hidden: deep walls would reach into the view's edges.
TEST_F(RollingGameManagerTest, OnlyTheObjectInPlayAndTheOneTurningToItAreShown) {
  EXPECT_EQ(MazesShown(), (std::vector<bool>{true, false}));
  EmptyObject();
  ASSERT_TRUE(manager_->IsAnimating());
  EXPECT_EQ(MazesShown(), (std::vector<bool>{true, true}));
  RunFrames(61);
  ASSERT_FALSE(manager_->IsAnimating());
  EXPECT_EQ(MazesShown(), (std::vector<bool>{false, true}));
  // A game resumed in the second object shows that one alone.
  Reopen();
  EXPECT_EQ(MazesShown(), (std::vector<bool>{false, true}));
}

TEST_F(RollingGameManagerTest, AGameSavedAsTheLastBallFlewResumesInTheNextObject) {
  for (Sphere* ball : std::vector(manager_->ActiveSpheres())) manager_->OnSphereExitedLevel(*ball);
  // Killed mid-flight: the save holds an object with every ball out.
  levelpack::SaveManager::Instance()->Save();
  Restart();
  Build();
  // Enough frames for the resumed game to notice that no ball is left and to turn to the next
  // object. The score stays at 15, so the balls are not counted twice.
  RunFrames(70);
  EXPECT_EQ(manager_->ActiveLevelObjIndex(), 1);
  EXPECT_EQ(manager_->NumBallsOut(), 0);
  EXPECT_EQ(manager_->ActiveSpheres().size(), 15u);
  EXPECT_EQ(manager_->Score(), 15);
}

// One more point on the largest int would overflow, which is undefined for signed numbers, so the
// score has to stop there.
TEST_F(RollingGameManagerTest, AScoreAsLargeAsAnIntGoesStaysThere) {
  Json saved = Saved();
  saved["score"] = std::numeric_limits<int>::max();
  Restart();
  Store(KitPolicy::RollingBalls(), PrintJson({{"game", saved}}));
  Build();
  manager_->OnSphereExitedLevel(*manager_->ActiveSpheres()[0]);
  EXPECT_EQ(manager_->Score(), std::numeric_limits<int>::max());
}

TEST_F(RollingGameManagerTest, LeavingMidwayResumesWithTheBallsLeft) {
  // Balls that are out stay in the list until the object is built again, so the indices 0 to 3
  // name four different balls. After reopening, 15 - 4 = 11 are built.
  for (int out = 0; out < 4; ++out) manager_->OnSphereExitedLevel(*manager_->ActiveSpheres()[out]);
  Reopen();
  EXPECT_EQ(manager_->NumBallsOut(), 4);
  EXPECT_EQ(manager_->ActiveSpheres().size(), 11u);
  EXPECT_EQ(events_.Last("Game_Start").ArgumentValue, "continue");
}

TEST_F(RollingGameManagerTest, ASavedGameForAnotherLevelListStartsNewAndBadCountsTakeStartingValues) {
  struct Case {
    const char* key;
    int value;
    int level, score;
    const char* startType;
  };
  // A bad index makes the whole save unusable: the game starts at level 1 with no score. A bad
  // count is replaced on its own, so index 1 (level 2) and the score of 40 stay. Level 2 has a
  // single object, so object index 2 does not exist. The valid save would leave 15 - 3 = 12 balls;
  // the 15 expected show that the count of balls out went back to 0 too.
  for (const Case& each :
       {Case{"activeLevelIndex", 9999, 1, 0, "new"}, Case{"activeLevelObjIndex", 2, 1, 0, "new"},
        Case{"numSpheresTotal", 0, 2, 40, "continue"}, Case{"numSpheresOut", 99, 2, 40, "continue"}}) {
    Json saved = GameSave{.activeLevelIndex = 1, .numBallsTotal = 15, .numBallsOut = 3, .score = 40}.Save();
    saved[each.key] = each.value;
    Restart();
    Store(KitPolicy::RollingBalls(), PrintJson({{"game", saved}}));
    Build();
    ASSERT_NE(manager_->ActiveLevel(), nullptr) << each.key;
    EXPECT_EQ(manager_->ActiveLevel()->LevelNumber, each.level) << each.key;
    EXPECT_EQ(manager_->Score(), each.score) << each.key;
    EXPECT_EQ(manager_->ActiveSpheres().size(), 15u) << each.key;
    EXPECT_EQ(events_.Last("Game_Start").ArgumentValue, each.startType) << each.key;
  }
}

TEST_F(RollingGameManagerTest, MissingSceneValuesAreLoggedAndTheirStepsSkipped) {
  struct Case {
    const char* what;
    void (*alter)(GameParts&);
    const char* logged;
    std::size_t balls;
  };
  // Without a world or a ball template no balls are made, so emptying the object does nothing and
  // the game stays at object 0. Colours and notches are decoration: without them all 15 balls are
  // there and the game moves on. A null `logged` means that no message is looked for.
  const Case cases[] = {
      {"no world", [](GameParts& parts) { parts.world = nullptr; }, "The scene gave no world", 0},
      {"no ball", [](GameParts& parts) { parts.ballTemplate = nullptr; }, "The scene gave no ball", 0},
      {"no colours or notches",
       [](GameParts& parts) {
         parts.ballMaterials.clear();
         parts.levelNotchTemplate = nullptr;
         parts.levelNotchContainer = nullptr;
       },
       nullptr, 15},
  };
  for (const Case& each : cases) {
    Restart();
    Build(each.alter);
    if (each.logged) EXPECT_TRUE(Logged(each.logged)) << each.what;
    ASSERT_EQ(manager_->ActiveSpheres().size(), each.balls) << each.what;
    EmptyObject();
    EXPECT_EQ(manager_->ActiveLevelObjIndex(), each.balls > 0 ? 1 : 0) << each.what;
    EXPECT_TRUE(TakeUnhandled().empty()) << each.what;
  }
}

TEST_F(RollingGameManagerTest, LevelsAndObjectsThatAreNotThereAreIgnored) {
  // With one ball out the record differs from that of a fresh level, so a call that wrongly
  // restarted the level would show.
  manager_->OnSphereExitedLevel(*manager_->ActiveSpheres()[0]);
  const Json before = Progress();
  // Numbers start at 1 and there are twelve levels, so 0, 13 and 9999 name none. Level 1 has two
  // objects and level 2 has one, which rules out the objects 0 and 3 of the first and 2 of the
  // second.
  for (const auto& [level, object] :
       std::vector<std::pair<int, int>>{{0, 1}, {13, 1}, {9999, 1}, {1, 0}, {1, 3}, {2, 2}}) {
    manager_->SelectAndStartLevel(level, object);
    RunFrames(2);
    EXPECT_EQ(Progress(), before) << level << ", " << object;
    EXPECT_EQ(manager_->ActiveSpheres().size(), 15u);
  }
  manager_->SelectAndStartLevel(1, 1, 0);
  EXPECT_EQ(Progress(), before) << "no balls";
}

TEST_F(RollingGameManagerTest, AChosenLevelIsBuiltForItsOwnBalls) {
  // Level 11 has 30 balls: walls 0.7 deep on each side give seven layers of balls of 0.2, where 15 balls had six.
  EXPECT_NEAR(*Layers().rbegin(), 0.5f, 0.04f);
  manager_->SelectAndStartLevel(11, 1);
  RunFrames(2);
  EXPECT_NEAR(*Layers().rbegin(), 0.6f, 0.04f);
  EXPECT_EQ(manager_->NumBallsTotal(), 30);
  EXPECT_EQ(manager_->NumLevelsLeftTillBallIncrease(), 10);
  EXPECT_EQ(manager_->ActiveSpheres().size(), 30u);
}

TEST_F(RollingGameManagerTest, BallsAreAddedAfterEveryTenthLevelUpToTheMost) {
  struct Case {
    int level;
    std::optional<int> balls;
    int added, total, left;
  };
  // Finishing level 9 leaves one level until the increase. Finishing level 10 adds 15 balls, but
  // not past 150: 15 become 30, 140 gain just 10, and 150 gain none. An empty `balls` leaves the
  // number to the level itself.
  for (const Case& each :
       {Case{9, {}, 0, 15, 1}, Case{10, {}, 15, 30, 10}, Case{10, 140, 10, 150, 10}, Case{10, 150, 0, 150, 10}}) {
    manager_->SelectAndStartLevel(each.level, 1, each.balls);
    RunFrames(2);
    manager_->ForceNextLevel();
    // The totals are checked while the popup is still open, as they change when the level ends and
    // not when the next one starts.
    EXPECT_EQ(std::any_cast<int>(popups_["level_complete"]->shownWith.at(2)), each.added) << each.level;
    EXPECT_EQ(manager_->NumBallsTotal(), each.total) << each.level;
    EXPECT_EQ(manager_->NumLevelsLeftTillBallIncrease(), each.left) << each.level;
    popups_["level_complete"]->Hide(false);
    RunFrames(3);
    EXPECT_EQ(manager_->ActiveLevel()->LevelNumber, each.level + 1);
  }
}

TEST_F(RollingGameManagerTest, TheLastLevelIsFollowedByTheFirst) {
  // Level 12 does not end a group of ten, so the 45 balls carry over to level 1 unchanged instead
  // of falling back to its usual 15.
  manager_->SelectAndStartLevel(12, 1, 45);
  RunFrames(2);
  manager_->ForceNextLevel();
  popups_["level_complete"]->Hide(false);
  RunFrames(3);
  EXPECT_EQ(manager_->ActiveLevel()->LevelNumber, 1);
  EXPECT_EQ(manager_->NumBallsTotal(), 45);
}

TEST_F(RollingGameManagerTest, AClearedLevelNeitherTurnsNorMovesAndTheBackKeyJustLeaves) {
  EmptyObject();
  ASSERT_TRUE(manager_->IsAnimating());
  manager_->Clear();
  EXPECT_FALSE(manager_->IsAnimating());
  EXPECT_FALSE(manager_->IsLevelActive());
  // Drops the events of the level played so far, so the count at the end covers just the back key.
  events_.Clear();
  Slot<Input>().PressKey(Key::Back);
  Slot<Input>().PointerDown(0, {10, 10});
  RunFrames(2);
  Slot<Input>().PointerUp(0);
  EXPECT_TRUE(Logged("Shell.GoToLobby()"));
  EXPECT_EQ(events_.Count("Game_End"), 0);
}

TEST_F(RollingGameManagerTest, RestartKeepsTheScoreAndPutsTheBallsLeftBack) {
  for (int out = 0; out < 5; ++out) manager_->OnSphereExitedLevel(*manager_->ActiveSpheres()[out]);
  manager_->OnClickRestartLevel();
  RunFrames(2);
  EXPECT_EQ(manager_->Score(), 5);
  EXPECT_EQ(manager_->ActiveSpheres().size(), 10u);
  EXPECT_EQ(events_.Last("Game_Start").ArgumentValue, "replay");
  // The flights of the balls out before the restart end without moving on.
  RunFrames(60);
  EXPECT_EQ(manager_->ActiveLevelObjIndex(), 0);

  // Restarted while the last ball flies, the level is rebuilt and goes on to the next object, once.
  for (Sphere* ball : std::vector(manager_->ActiveSpheres())) manager_->OnSphereExitedLevel(*ball);
  // The flights begun before the restart and the rebuilt, empty object could each move the game
  // on. Two moves would pass the second object and complete the level, which is why the popup must
  // not have been shown.
  manager_->OnClickRestartLevel();
  RunFrames(70);
  EXPECT_EQ(manager_->ActiveLevelObjIndex(), 1);
  EXPECT_EQ(manager_->ActiveSpheres().size(), 15u);
  EXPECT_TRUE(popups_["level_complete"]->shownWith.empty());
}

TEST_F(RollingGameManagerTest, BehindAnInterstitialNothingTurnsAndARestartOfAnEmptyMazeGoesOnOnceItStands) {
  auto owned = std::make_unique<HeldInterstitials>();
  // The SDK takes ownership of the ads on the next line, so the reference is taken while the
  // pointer still holds them.
  HeldInterstitials& ads = *owned;
  SDK::Set<AdManager>(std::move(owned));
  for (Sphere* ball : std::vector(manager_->ActiveSpheres())) manager_->OnSphereExitedLevel(*ball);
  manager_->OnClickRestartLevel();
  // The level waits for the interstitial: the finger turns nothing, and the flights of the balls out end.
  Input& input = Slot<Input>();
  input.PointerDown(0, {10, 10});
  for (int frame = 0; frame < 60; ++frame) {
    input.PointerMove(0, {10, 10.0f + static_cast<float>(frame)});
    RunFrames(1);
  }
  input.PointerUp(0);
  EXPECT_EQ(manager_->ActiveLevel(), nullptr);
  EXPECT_FALSE(manager_->IsLevelActive());
  EXPECT_EQ(manager_->ActiveLevelObjIndex(), 0);

  // Closing the ad builds the maze, finds no balls left and moves to the second object at once.
  // The second `CloseAll` closes an interstitial that this move may have asked for, and does
  // nothing if none is held.
  ads.CloseAll();
  EXPECT_EQ(manager_->ActiveLevelObjIndex(), 1) << "the rebuilt maze had no balls";
  ads.CloseAll();
  RunFrames(70);
  EXPECT_EQ(manager_->ActiveLevelObjIndex(), 1);
  EXPECT_EQ(manager_->ActiveSpheres().size(), 15u);
  EXPECT_TRUE(manager_->IsLevelActive());
  EXPECT_TRUE(popups_["level_complete"]->shownWith.empty());
  EXPECT_TRUE(TakeUnhandled().empty());
}

TEST_F(RollingGameManagerTest, DraggingAQuarterCircleTurnsTheMazeAQuarter) {
  const Vec2 middle = Slot<Stage>().WindowSize() / 2.0f;
  Input& input = Slot<Input>();
  // The press lies 100 to the right of the window's middle, and one frame takes it in before the
  // drag begins. Nine steps of 10 degrees then follow the circle to the point 100 along y, so the
  // angle about the middle changes by 90 degrees.
  input.PointerDown(0, middle + Vec2{100, 0});
  RunFrames(1);
  for (int step = 1; step <= 9; ++step) {
    const float angle = 3.14159265f / 2 * static_cast<float>(step) / 9;
    input.PointerMove(0, middle + Vec2{100 * std::cos(angle), 100 * std::sin(angle)});
    RunFrames(1);
  }
  input.PointerUp(0);
  RunFrames(1);
  EXPECT_NEAR(manager_->ActiveMainLevelObject()->Require<Transform>().Euler().z, 90, 0.5f);
}

TEST_F(RollingGameManagerTest, ThePhysicsStopsUnderAPopup) {
  levelpack::PopupManager::Instance()->Show("settings");
  // These frames let the pause take hold before the steps are counted; a step made while the popup
  // opens would otherwise look like a failure.
  RunFrames(2);
  const std::int64_t steps = manager_->Physics()->StepCount();
  RunFrames(30);
  EXPECT_EQ(manager_->Physics()->StepCount(), steps);
  popups_["settings"]->Hide(true);
  RunFrames(10);
  EXPECT_GT(manager_->Physics()->StepCount(), steps);
}

TEST(RollingSpawnLayers, BallsTooLargeForTheWallsSpawnInOneLayer) {
  // The walls reach 0.6 to each side, so 1.2 / 0.2 gives six layers. With 0.05 the room of 0.1
  // holds no whole ball and the result is raised to 1. A ball size of 0 gives 1 as well, without a
  // division by zero.
  EXPECT_EQ(GameManager::SpawnLayers(0.6f, 0.2f), 6);
  EXPECT_EQ(GameManager::SpawnLayers(0.05f, 0.2f), 1);
  EXPECT_EQ(GameManager::SpawnLayers(0.6f, 0), 1);
}

}  // namespace
}  // namespace zen::rolling_balls
