/*
 * Runs one level at a time from a single record, state_, which holds the level, the maze within it
 * and the ball counters. A start goes through StartLevel, waits for the interstitial's action,
 * then builds the mazes and spawns the balls. Each ball that exits is counted and scored, and the
 * action given to the last one's flight calls NextLevelObject, which moves on to the next maze or
 * completes the level; the popup's closing then starts another. Because ads and flights finish
 * later, their actions compare a build serial and drop out when another start has come between.
 */
#include "games/levelpack/rolling_balls/game_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ads/manager/ad_manager.h"
#include "engine/canvas/input.h"
#include "engine/canvas/layers.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/rounding.h"
#include "engine/core/runtime.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/stage.h"
#include "engine/world/transform.h"
#include "games/levelpack/kit/popup_manager.h"
#include "games/levelpack/kit/sound_manager.h"
#include "games/levelpack/kit/ui_animation.h"
#include "games/levelpack/rolling_balls/mobile_ads_manager.h"
#include "games/levelpack/rolling_balls/tumblewell_events.h"
#include "platform/core/sdk.h"
#include "shell/shell.h"

namespace zen::rolling_balls {
namespace {

using levelpack::KitPolicy;
using levelpack::ObjectPool;

constexpr char kBallOutSound[] = "ball-out";
constexpr char kLevelCompleteSound[] = "level-complete";
constexpr char kLevelCompletePopup[] = "level_complete";
constexpr float kDegreesPerRadian = 57.29578f;
/// The floating score's rise, in the canvas's units, and its times.
constexpr float kScoreRise = 100, kScoreSeconds = 1, kScoreFadeSeconds = 0.25f;

float FrameSeconds() { return static_cast<float>(Slot<Clock>().FrameTime().count()); }

/// The shell's name for the game: its interstitials' placement.
std::string Placement() {
  const Ref<Shell> shell = Shell::Instance();
  return shell && shell->CurrentSubgameName ? *shell->CurrentSubgameName : std::string("rolling_balls");
}

void SetText(const Ref<Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// Replaces the x angle alone; y and z are read back and written unchanged.
void SetEulerX(Node& node, float degrees) {
  auto& transform = node.Require<Transform>();
  Vec3 euler = transform.Euler();
  euler.x = degrees;
  transform.SetEuler(euler);
}

}  // namespace

GameManager::GameManager(std::vector<LevelInfo> levels, GameParts parts)
    : levelInfos_(std::move(levels)), parts_(std::move(parts)) {}

GameManager::~GameManager() = default;

int GameManager::SpawnLayers(float wallLength, float diameter) {
  const int layers = diameter > 0 ? static_cast<int>(std::floor(2 * wallLength / diameter)) : 0;
  if (layers < 1) {
    Log::Error("[GameManager] Balls of {} do not fit walls {} deep; they spawn in one layer", diameter, 2 * wallLength);
    return 1;
  }
  return layers;
}

// Settles the record before OnStart builds from it. The start type chosen here also decides
// whether the first StartLevel reports a game start to the shell: it does for New and not for
// Continue.
void GameManager::OnCreate() {
  SingletonComponent::OnCreate();
  if (levelpack::SaveManager* saves = levelpack::SaveManager::Instance()) saves->Register(*this);
  const bool continued = LoadSave();
  TumblewellEvents& events = TumblewellEvents::Context();
  events.GameStartType = continued ? GameStartType::Continue : GameStartType::New;
  const Ref<Shell> shell = Shell::Instance();
  events.Screen = shell && shell->CurrentSubgameTrigger == TumblewellEvents::kGameSelectPopup
                      ? TumblewellEvents::kGameSelectPopup
                      : TumblewellEvents::kLobby;
  SetScoreText();
}

// Leaves state_ filled whatever happens: with the saved record if it reads and fits the levels,
// else with a new one. The result tells which of the two it was.
bool GameManager::LoadSave() {
  const Json* saved =
      levelpack::SaveManager::Exists() ? levelpack::SaveManager::Instance()->LoadSave(kSaveId) : nullptr;
  std::optional<GameSave> save = saved ? GameSave::Load(*saved) : std::nullopt;
  // A record that names a level or object that is not there starts the first level anew.
  if (save && !save->FitTo(levelInfos_, rules)) save.reset();
  state_ = save.value_or(GameSave::New(rules));
  return save.has_value();
}

void GameManager::LoadSaveFromDictionary(const GameSave& save) { state_ = save; }

Json GameManager::Save() { return state_.Save(); }

// Creates the pools before the first StartLevel, since building a level draws balls and notches
// from them. Without a world nothing is started; a missing score text or notch template only
// leaves its pool null, and the methods that use that pool then return early.
void GameManager::OnStart() {
  if (!parts_.world) {
    Log::Error("[GameManager] The scene gave no world to build the levels in");
    return;
  }
  Node& world = *parts_.world;
  Node& flights = world.AddChild("flights");
  flights.Add<Transform>();
  flights_ = flights;
  const KitPolicy& policy = KitPolicy::RollingBalls();
  if (parts_.ballTemplate) {
    Node& pool = world.AddChild("ball-pool");
    pool.Add<Transform>();
    pool.SetActive(false);
    spherePool_ =
        std::make_unique<ObjectPool>(levelpack::ObjectTemplate{"ball", parts_.ballTemplate}, rules.startingBalls, pool,
                                     ObjectPool::PoolBehaviour::ActiveFlag, policy);
  } else {
    Log::Error("[GameManager] The scene gave no ball");
  }
  if (parts_.ballScoreTextTemplate && parts_.ballScoreTextContainer) {
    ballTextPool_ = std::make_unique<ObjectPool>(levelpack::ObjectTemplate{"ball-score", parts_.ballScoreTextTemplate},
                                                 rules.startingBalls, *parts_.ballScoreTextContainer,
                                                 ObjectPool::PoolBehaviour::ActiveFlag, policy);
  }
  if (parts_.levelNotchTemplate && parts_.levelNotchContainer) {
    levelNotchPool_ =
        std::make_unique<ObjectPool>(levelpack::ObjectTemplate{"notch", parts_.levelNotchTemplate}, 3,
                                     *parts_.levelNotchContainer, ObjectPool::PoolBehaviour::ActiveFlag, policy);
  }
  // Resumes with the balls that were still in the maze: 10 in total with 4 out starts with 6.
  StartLevel(state_.activeLevelIndex, state_.activeLevelObjIndex, state_.numBallsTotal - state_.numBallsOut);
}

void GameManager::ReportShellGameStart() const {
  if (const Ref<Shell> shell = Shell::Instance()) shell->ReportGameStart();
}

// The action carries the rest of the flow, so whatever a caller needs done after the ad has to go
// inside it; code after this call must not count on it having run.
void GameManager::ShowADInterstitial(std::function<void()> action) {
  SDK::Ads().ShowInterstitial(Placement(), Tied(*this, std::move(action)));
}

// Checks the indices before anything is reported or counted, so a wrong request leaves the current
// level as it is. Nothing is torn down here either: the old level, if still built, stays until the
// action runs BuildActiveLevel.
void GameManager::StartLevel(int levelIndex, int objIndex, int ballCount) {
  if (levelIndex < 0 || levelIndex >= LevelCount() || objIndex < 0 ||
      objIndex >= levelInfos_[levelIndex].ObjectCount()) {
    Log::Error("[GameManager] There is no level {}, object {}, to start", levelIndex + 1, objIndex + 1);
    return;
  }
  if (TumblewellEvents::Context().GameStartType == GameStartType::New) ReportShellGameStart();
  // Every accepted start takes a new number, and only the latest may build. If starts 5 and 6 both
  // wait for an ad, the action of 5 finds 6 in buildSerial_ and does nothing.
  const int serial = ++buildSerial_;
  ShowADInterstitial([this, serial, levelIndex, objIndex, ballCount] {
    if (serial == buildSerial_) BuildActiveLevel(levelIndex, objIndex, ballCount);
  });
}

void GameManager::StartLevel(int levelIndex) {
  TumblewellEvents& events = TumblewellEvents::Context();
  events.Screen = TumblewellEvents::kGameEnd;
  events.GameStartType = GameStartType::New;
  StartLevel(levelIndex, 0, state_.numBallsTotal);
}

// Expects indices already checked by StartLevel. Clear has to come first because it zeroes the
// object index and the balls out and drops activeLevel_, all of which are set again below.
// SpawnSpheres comes after built_, wallLength_ and the object index are set, as it reads all three
// to place the balls.
void GameManager::BuildActiveLevel(int levelIndex, int objIndex, int ballCount) {
  if (!parts_.world) return;
  if (built_.container) Clear();
  activeLevel_ = &levelInfos_[levelIndex];
  state_.activeLevelIndex = levelIndex;
  state_.activeLevelObjIndex = objIndex;
  const Vec2 window = Slot<Stage>().WindowSize();
  const LevelLook look{.sizes = sizes,
                       .wallLength = WallLengthFor(state_.numBallsTotal),
                       .scale = ContainerScale(window.y > 0 ? window.x / window.y : 1),
                       .spaceBetweenLevelObjects = spaceBetweenLevelObjects,
                       .wallMaterial = parts_.wallMaterial,
                       .boardMaterial = parts_.boardMaterial};
  built_ = CreateLevelObjects(*parts_.world, *activeLevel_, objIndex, look,
                              Tied(*this, [this](Sphere& ball) { OnSphereExitedLevel(ball); }));
  ShowMazes(objIndex, objIndex);
  wallLength_ = look.wallLength;
  containerScale_ = look.scale;
  if (parts_.cylinderTemplate) {
    Node& end = built_.container->AddChild("end-piece");
    // One spacing below the last maze: with 3 objects 15 apart the end piece stands at -45.
    end.Add<Transform>(Vec3{0, -spaceBetweenLevelObjects * static_cast<float>(activeLevel_->ObjectCount()), 0});
    parts_.cylinderTemplate(end);
  }
  SpawnSpheres(ballCount);
  isLevelActive_ = true;
  SetText(parts_.levelNumberText, "LEVEL " + std::to_string(activeLevel_->LevelNumber));
  SetLevelNotches();
  const TumblewellEvents& events = TumblewellEvents::Context();
  TumblewellEvents::GameStartEvent(events.GameStartType, events.Screen);
  // A game saved while the last ball flew out has nothing left in this object: it goes on to the next.
  if (ballCount <= 0) NextLevelObject();
}

// The index is checked because built_ is empty when no level stands, and because NextLevelObject
// steps the index past the last object before the level is completed.
Node* GameManager::ActiveMainLevelObject() const {
  const int index = state_.activeLevelObjIndex;
  if (index < 0 || index >= static_cast<int>(built_.objects.size())) return nullptr;
  return built_.objects[index].mainLevelObject.Get();
}

float GameManager::ActiveReach() const {
  const int index = state_.activeLevelObjIndex;
  if (index < 0 || index >= static_cast<int>(built_.objects.size())) return 0;
  return built_.objects[index].reach * containerScale_;
}

PhysicsWorld* GameManager::Physics() const { return parts_.world ? parts_.world->Get<PhysicsWorld>() : nullptr; }

// Balls up to startingBalls take the first material, and each further group takes the next,
// wrapping round at the end of the list. With 10 starting balls, an increase of 5 and 3 materials,
// number 12 gives 2 / 5 + 1 = step 1, and number 20 gives step 3, which wraps to material 0. The
// test on numBallsToIncrease also keeps the division from dividing by zero. kPlain is static so
// that the returned reference stays valid.
const Material& GameManager::BallMaterial(int spawnNumber) const {
  static constexpr Material kPlain{};
  const auto& materials = parts_.ballMaterials;
  if (materials.empty()) return kPlain;
  if (spawnNumber <= rules.startingBalls || rules.numBallsToIncrease <= 0) return materials[0];
  const int step = (spawnNumber - rules.startingBalls) / rules.numBallsToIncrease + 1;
  return materials[static_cast<std::size_t>(step) % materials.size()];
}

// Refills the active maze and derives numBallsOut from the count, so that the counter agrees with
// what is put in: 6 balls of 10 means 4 are out. A negative count is taken as 0. The pointers in
// activeSpheres_ belong to pooled balls, so the list is emptied together with the return to the
// pool.
void GameManager::SpawnSpheres(int count) {
  if (spherePool_) spherePool_->ReturnAllObjectsToPool();
  activeSpheres_.clear();
  const int n = std::max(count, 0);
  state_.numBallsOut = state_.numBallsTotal - n;
  SetBallsLeftText();
  Node* main = ActiveMainLevelObject();
  // The balls roll in the frame of the maze they are in, where its walls stand still as it turns.
  if (PhysicsWorld* physics = Physics()) physics->SetFrame(main);
  if (!spherePool_ || !main || n == 0) return;

  const float d = parts_.ballDiameter;
  for (const Vec3 place : SpawnLattice(n, d, SpawnLayers(wallLength_, d))) {
    // Made ready in the pool, which shows nothing, so that it joins the physics where it is to stand: a ball that
    // joined in the pool's place and moved would first meet every ball there.
    Sphere* ball = spherePool_->GetObject<Sphere>();
    if (!ball) return;
    auto& transform = ball->GetNode().Require<Transform>();
    transform.SetPosition(place);
    transform.SetEuler(Vec3{0});
    transform.SetScale(Vec3{d});
    ball->Index = static_cast<int>(activeSpheres_.size());
    ball->LevelObjIndex = state_.activeLevelObjIndex;
    ball->ResetObj();
    ball->SetMaterial(BallMaterial(ball->Index));
    ball->GetNode().SetParent(*main);
    activeSpheres_.push_back(ball);
  }
}

// Does the whole bookkeeping for one ball: count, score, floating text and the flight to the next
// maze. A ball is worth the level's number, so one in level 7 adds 7 points.
void GameManager::OnSphereExitedLevel(Sphere& ball) {
  // The exit boxes overlap at the corners: a ball already on its way is not counted again.
  if (ball.IsAnimating() || !activeLevel_ || !flights_) return;
  if (levelpack::SoundManager* sounds = levelpack::SoundManager::Instance()) sounds->Play(kBallOutSound);
  ++state_.numBallsOut;
  savePending_ = true;
  SetBallsLeftText();
  IncScore(activeLevel_->LevelNumber);
  ShowFloatingScoreIncText(ball.GetNode().Require<Transform>().WorldPosition());
  const float y = built_.container ? built_.container->Require<Transform>().WorldPosition().y : 0;
  // The next maze's height, taken from the container's present one. With the container at 15 and
  // object 1 active, 15 - 15 * 2 = -15, one spacing below the middle.
  const Vec3 target{0, y - spaceBetweenLevelObjects * static_cast<float>(state_.activeLevelObjIndex + 1), 0};
  std::function<void()> finished;
  // Only the ball that completes the count carries the action that goes on, so the maze changes
  // after its flight and not at its exit. The serial makes that action lapse if a level is started
  // meanwhile.
  if (state_.numBallsOut >= state_.numBallsTotal) {
    finished = Tied(*this, [this, serial = buildSerial_] {
      if (serial == buildSerial_) NextLevelObject();
    });
  }
  ball.AnimateTo(target, std::move(finished), *flights_);
}

void GameManager::IncScore(int points) {
  state_.score = AddClamped(state_.score, points);
  SetScoreText();
}

void GameManager::SetScoreText() { SetText(parts_.scoreText, "SCORE: " + std::to_string(state_.score)); }

void GameManager::SetBallsLeftText() {
  SetText(parts_.ballsLeftText,
          "BALLS LEFT: " + std::to_string(std::max(0, state_.numBallsTotal - state_.numBallsOut)));
}

// Shows nothing when the camera gives no screen point for the ball. The start height is read after
// the text has been placed, since a pooled text still has the position of its last use until then.
void GameManager::ShowFloatingScoreIncText(Vec3 worldPoint) {
  if (!ballTextPool_ || !parts_.camera || !parts_.ballScoreTextContainer || !activeLevel_) return;
  const std::optional<Vec2> pixel = parts_.camera->WorldToScreen(worldPoint);
  if (!pixel) return;
  Node& text = ballTextPool_->GetObject(parts_.ballScoreTextContainer.Get());
  if (auto* label = text.GetInChildren<Label>()) label->SetText("+" + std::to_string(activeLevel_->LevelNumber));
  text.SetLocalPosition(parts_.ballScoreTextContainer->ToLocal(*pixel));
  const float y = text.Position().y;
  // A text taken again runs its tweens afresh; the fade group is its own, so that no tween takes it away.
  text.GetOrAdd<FadeGroup>().SetBlocksPointers(false);
  levelpack::UIAnimation::PositionY(text, y, y + kScoreRise, kScoreSeconds).Play();
  auto& fade = levelpack::UIAnimation::Alpha(text.Require<FadeGroup>(), 1, 0, kScoreFadeSeconds);
  // The fade waits 1 - 0.25 = 0.75 s and so ends together with the rise. That is why its end can
  // return the text to the pool without cutting the movement short.
  fade.startDelay = kScoreSeconds - kScoreFadeSeconds;
  fade.ClearOnAnimationFinished();
  fade.OnAnimationFinished([](Node& node) { ObjectPool::ReturnObjectToPool(node); });
  fade.Play();
}

// Takes the row afresh, one notch for each object. With 3 objects and index 1, the first is
// completed, the second active and the third neither; with index 3, as when the last maze has just
// been emptied, all are completed.
void GameManager::SetLevelNotches() {
  if (!levelNotchPool_) return;
  levelNotchPool_->ReturnAllObjectsToPool();
  if (!activeLevel_) return;
  for (int i = 0; i < activeLevel_->ObjectCount(); ++i) {
    Node& notch = levelNotchPool_->GetObject(parts_.levelNotchContainer.Get());
    // Back at the end of the row, in the objects' order.
    notch.SetSiblingIndex(static_cast<int>(notch.Parent()->Children().size()) - 1);
    if (Node* active = notch.Find("active")) active->SetActive(i == state_.activeLevelObjIndex);
    if (Node* completed = notch.Find("completed")) completed->SetActive(i < state_.activeLevelObjIndex);
  }
}

// Leaves the current maze, whether emptied or skipped from the debug screen. The index is advanced
// and the notches are redrawn before the end of the level is tested, so the last notch also shows
// as completed.
void GameManager::NextLevelObject() {
  if (!activeLevel_) {
    Log::Warning("[GameManager] There is no level to go on in");
    return;
  }
  ++state_.activeLevelObjIndex;
  // The balls of the object just left are no longer out: a save from here resumes the next object full.
  state_.numBallsOut = 0;
  SetLevelNotches();
  TumblewellEvents::GameEndEvent(GameEndReason::Win, TumblewellEvents::kGameScreen);
  if (state_.activeLevelObjIndex >= activeLevel_->ObjectCount()) {
    ActiveLevelCompleted();
    return;
  }
  ReportShellGameStart();
  TumblewellEvents::GameStartEvent(GameStartType::New, TumblewellEvents::kGameScreen);
  // Stops the turning and the game clock until the ad's action sets the flag again. The save comes
  // before the ad, so a game closed during it resumes in the next maze.
  isLevelActive_ = false;
  if (levelpack::SaveManager::Exists()) levelpack::SaveManager::Instance()->Save();
  const int serial = buildSerial_;
  ShowADInterstitial([this, serial] {
    if (serial != buildSerial_) return;
    isLevelActive_ = true;
    // The balls spawn in the maze that is about to turn into view, as the index has already moved.
    // isAnimating_ then keeps the player from turning it until the transition ends.
    SpawnSpheres(state_.numBallsTotal);
    isAnimating_ = true;
    timer_ = 0;
    toObjIndex_ = state_.activeLevelObjIndex;
    fromObjIndex_ = state_.activeLevelObjIndex - 1;
    ShowMazes(fromObjIndex_, toObjIndex_);
  });
}

// Moves the record to the next level and saves it before the popup opens, so closing the game
// there does not replay the finished level. The mazes and activeLevel_ stay those of the finished
// level until the popup closes.
void GameManager::ActiveLevelCompleted() {
  if (!activeLevel_ || LevelCount() == 0) {
    Log::Warning("[GameManager] There is no level to complete");
    return;
  }
  if (levelpack::SoundManager* sounds = levelpack::SoundManager::Instance()) sounds->Play(kLevelCompleteSound);
  isLevelActive_ = false;
  const int completedNumber = activeLevel_->LevelNumber;
  // After the last level the index wraps to the first, while the score and the ball total carry
  // on.
  state_.activeLevelIndex = (state_.activeLevelIndex + 1) % LevelCount();
  state_.activeLevelObjIndex = 0;
  state_.numBallsOut = 0;
  state_.gameLength = 0;
  int added = 0;
  --state_.numLevelsLeftTillBallIncrease;
  // The increase is cut to what the maximum leaves: with 48 balls, a step of 5 and a maximum of
  // 50, 2 are added. At exactly the maximum nothing is added, but the countdown still starts
  // again.
  if (state_.numLevelsLeftTillBallIncrease <= 0 && state_.numBallsTotal <= rules.maxNumBalls) {
    state_.numLevelsLeftTillBallIncrease = rules.numLevelsTillBallIncrease;
    added = state_.numBallsTotal + rules.numBallsToIncrease > rules.maxNumBalls
                ? rules.maxNumBalls - state_.numBallsTotal
                : rules.numBallsToIncrease;
    state_.numBallsTotal += added;
  }
  if (levelpack::SaveManager::Exists()) levelpack::SaveManager::Instance()->Save();
  levelpack::PopupManager* popups = levelpack::PopupManager::Instance();
  if (!popups) return;
  popups->Show(kLevelCompletePopup, {completedNumber, state_.score, added},
               Tied(*this, [this](bool cancelled, const levelpack::PopupData& outData) {
                 OnLevelCompletePopupClosed(cancelled, outData);
               }));
}

// The index already names the next level, so with 3 levels between ads one is asked for when index
// 3 or 6 is up, and also at index 0 after the wrap. The first test keeps the remainder from
// dividing by zero.
void GameManager::OnLevelCompletePopupClosed(bool, const levelpack::PopupData&) {
  if (numLevelsBetweenAds > 0 && state_.activeLevelIndex % numLevelsBetweenAds == 0) {
    if (MobileAdsManager* ads = MobileAdsManager::Instance()) ads->ShowInterstitialAd();
  }
  Clear();
  StartLevel(state_.activeLevelIndex);
}

// Takes the level down but keeps the level index, ball total, score and game length, which callers
// still need to start another. The serial is not raised here: StartLevel does that, and with it
// retires actions still waiting for an ad or a flight.
void GameManager::Clear() {
  activeLevel_ = nullptr;
  // Balls in play are children of the maze, so they go back to the pool before the container is
  // destroyed.
  if (spherePool_) spherePool_->ReturnAllObjectsToPool();
  activeSpheres_.clear();
  if (built_.container) built_.container->Destroy();
  built_ = {};
  if (PhysicsWorld* physics = Physics()) physics->SetFrame(nullptr);
  state_.activeLevelObjIndex = 0;
  state_.numBallsOut = 0;
  // Nothing turns, moves between objects or leaves for a level that is not there.
  isLevelActive_ = false;
  isAnimating_ = false;
}

// Rebuilds the same maze with the balls still in it, not the whole level. The record is copied
// first because Clear zeroes the object index and the balls out; score and game length are kept.
// The Replay type means that StartLevel reports no new game start to the shell.
void GameManager::OnClickRestartLevel() {
  if (!activeLevel_) return;
  const GameSave saved = state_;
  Clear();
  LoadSaveFromDictionary(saved);
  TumblewellEvents& events = TumblewellEvents::Context();
  events.Screen = TumblewellEvents::kGameScreen;
  events.GameStartType = GameStartType::Replay;
  // With no balls left, the rebuilt level goes on to the next object as soon as it stands.
  StartLevel(state_.activeLevelIndex, state_.activeLevelObjIndex, state_.numBallsTotal - state_.numBallsOut);
}

void GameManager::OnClickBackToLobby() {
  if (activeLevel_) TumblewellEvents::GameEndEvent(GameEndReason::Discontinue, TumblewellEvents::kGameScreen);
  if (const Ref<Shell> shell = Shell::Instance()) shell->GoToLobby();
}

// Checks the level, the object and the ball count before Clear, so a refused request leaves the
// running maze untouched. Without a given count it works out what regular play would have reached
// by that level.
void GameManager::SelectAndStartLevel(int levelNumber, int objNumber, std::optional<int> ballCount) {
  const int li = levelNumber - 1;
  if (li < 0 || li >= LevelCount() || objNumber < 1 || objNumber > levelInfos_[li].ObjectCount()) {
    Log::Warning("[GameManager] There is no level {}, object {}; the game goes on as it was", levelNumber, objNumber);
    return;
  }
  // At least 1, as it divides below. With an increase every 3 levels, 10 starting balls and a step
  // of 5, level 8 has li 7: 7 / 3 = 2 increases make 20 balls, and 3 - 7 % 3 = 2 levels are left
  // until the next.
  const int till = std::max(rules.numLevelsTillBallIncrease, 1);
  const int balls =
      ballCount.value_or(std::min(rules.maxNumBalls, rules.startingBalls + (li / till) * rules.numBallsToIncrease));
  if (balls < 1 || balls > rules.maxNumBalls) {
    Log::Warning("[GameManager] {} balls are not between 1 and {}; the game goes on as it was", balls,
                 rules.maxNumBalls);
    return;
  }
  Clear();
  // The counters first, so that the level is built for its own balls.
  state_.activeLevelIndex = li;
  state_.numBallsTotal = balls;
  state_.numBallsOut = 0;
  state_.numLevelsLeftTillBallIncrease = till - (li % till);
  StartLevel(li, objNumber - 1, balls);
}

bool GameManager::IsCovered() const {
  const levelpack::PopupManager* popups = levelpack::PopupManager::Registered();
  return popups && !popups->ActivePopups().empty();
}

// Physics pauses while a popup is open. During a transition the frame ends early, so there is no
// turning, no counted time and no look at the back key; outside it, back closes a popup if there
// is one and otherwise leaves for the lobby. SetBlockInput holds back the turning alone.
void GameManager::OnUpdate() {
  if (PhysicsWorld* physics = Physics()) physics->SetPaused(IsCovered());
  if (isAnimating_) {
    StepTransition();
    return;
  }
  if (isLevelActive_ && !blockInput_) StepTurning();
  if (isLevelActive_) state_.gameLength += FrameSeconds();
  if (Slot<Input>().TakeKeyPress(Key::Back)) {
    levelpack::PopupManager* popups = levelpack::PopupManager::Registered();
    if (!popups || !popups->CloseActivePopup()) OnClickBackToLobby();
  }
}

void GameManager::OnLateUpdate() {
  // What a ball out has won is kept at once: a game cut short resumes with the balls still in.
  if (!std::exchange(savePending_, false)) return;
  if (levelpack::SaveManager::Exists()) levelpack::SaveManager::Instance()->Save();
}

void GameManager::StepTransition() {
  timer_ += FrameSeconds();
  const int count = static_cast<int>(built_.objects.size());
  if (timer_ >= kTransitionSeconds) {
    isAnimating_ = false;
    timer_ = kTransitionSeconds;
    // Puts every maze back edge-on, which also drops the turn the player gave the old one. It has
    // to run before the lines below, which set the final angles of the two mazes involved.
    for (const LevelObjects& object : built_.objects) {
      if (object.mainLevelObject) object.mainLevelObject->Require<Transform>().SetWorldEuler({90, 0, 0});
    }
    ShowMazes(toObjIndex_, toObjIndex_);
  }
  const float t = std::clamp(timer_ / kTransitionSeconds, 0.0f, 1.0f);
  const float s = spaceBetweenLevelObjects;
  if (built_.container) {
    const float from = s * static_cast<float>(fromObjIndex_), to = s * static_cast<float>(toObjIndex_);
    built_.container->Require<Transform>().SetWorldPosition({0, from + (to - from) * t, 0});
  }
  if (fromObjIndex_ >= 0 && fromObjIndex_ < count && built_.objects[fromObjIndex_].mainLevelObject) {
    SetEulerX(*built_.objects[fromObjIndex_].mainLevelObject, -90 * t);
  }
  if (toObjIndex_ >= 0 && toObjIndex_ < count && built_.objects[toObjIndex_].mainLevelObject) {
    SetEulerX(*built_.objects[toObjIndex_].mainLevelObject, 90 - 90 * t);
  }
}

void GameManager::ShowMazes(int first, int last) {
  for (int i = 0; i < static_cast<int>(built_.objects.size()); ++i)
    ShowMaze(built_.objects[i], i >= first && i <= last);
}

// The direction from the window's middle to the pointer, with length 1. Too near the middle there
// is no usable direction, so it gives zero instead of dividing by almost nothing.
Vec2 GameManager::GetMouseVector() const {
  const Vec2 v = Slot<Input>().PointerPosition() - Slot<Stage>().WindowSize() / 2.0f;
  const float length = std::sqrt(v.x * v.x + v.y * v.y);
  return length > 1e-5f ? v / length : Vec2{0};
}

// Turns the maze by the angle the pointer has swept round the window's middle since the last
// frame. A press first sets the direction anew, so putting the finger down elsewhere does not make
// the maze jump.
void GameManager::StepTurning() {
  Input& input = Slot<Input>();
  if (input.WasPointerPressed()) lastMouseDir_ = GetMouseVector();
  if (!input.IsPointerHeld()) return;
  const Vec2 v = GetMouseVector(), last = lastMouseDir_;
  const double q =
      std::sqrt(static_cast<double>(v.x * v.x + v.y * v.y) * static_cast<double>(last.x * last.x + last.y * last.y));
  float angle = 0;
  // A zero direction makes q zero and the angle stays 0. The clamp is needed because rounding can
  // push the quotient just past 1, where acos gives NaN.
  if (q >= 1e-15) {
    const double cosine = std::clamp(static_cast<double>(v.x * last.x + v.y * last.y) / q, -1.0, 1.0);
    angle = static_cast<float>(std::acos(cosine)) * kDegreesPerRadian;
  }
  // acos gives only the size of the angle; the sign comes from the cross product. From (1, 0) to
  // (0, 1) it is 1 and the angle stays 90; the other way it is -1 and gives -90.
  if (v.y * last.x - v.x * last.y < 0) angle = -angle;
  lastMouseDir_ = v;
  if (Node* main = ActiveMainLevelObject(); main && angle != 0) TurnMaze(*main, rotationMultiplier * angle);
}

}  // namespace zen::rolling_balls
