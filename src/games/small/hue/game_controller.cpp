#include "games/small/hue/game_controller.h"

#include <utility>

#include "ads/manager/ad_manager.h"
#include "games/small/common/progress.h"
#include "games/small/common/records.h"
#include "games/small/common/saved_game.h"
#include "games/small/common/screen_name.h"
#include "games/small/hue/hue_analytics.h"
#include "games/small/hue/hue_puzzle_application.h"
#include "games/small/hue/rules/new_puzzle.h"
#include "games/small/hue/screens/game_over_screen.h"
#include "games/small/hue/screens/new_game_field_select_screen.h"
#include "platform/core/prefs_ex.h"
#include "shell/shell.h"
#include "shell/storage/zentile_prefs.h"
#include "ui/sound/sound_effect.h"

namespace zen::HuePuzzle {
namespace {

namespace ScreenName = Small::ScreenName;

constexpr Small::SavedGame<FieldState> kSavedGame{"hue_field_state"};
constexpr char kPresetKey[] = "hue_color_preset_name";
constexpr char kGameCountKey[] = "GameCount";
constexpr char kNewGamePlacement[] = "hue_newgame";

const SoundEffect kPickSound{"hue/pick"};
const SoundEffect kSwapSound{"hue/swap"};

SquareColorGradient ChoosePreset() {
  const auto& presets = HuePuzzleApplication::Instance()->colors;
  if (presets.empty()) {
    Log::Error("The hue puzzle has no colour presets");
    return {};
  }
  SquareColorGradient preset = Slot<Random>().Pick(presets);
  ZentilePrefs::SetString(kPresetKey, preset.name);
  ZentilePrefs::Save();
  return preset;
}

}  // namespace

void GameController::OnStart() {
  navigation_ = GetNode().GetInParents<INavigation>();
  board_->TileTapped.Connect(*this, &GameController::SwapTiles);
  if (Small::OpenedFromSelector()) return AskForFirstSize(ScreenName::kGameSelectPopup);

  fieldState_ = kSavedGame.Load();
  if (fieldState_) CreatePuzzle();
  isPlaying_ = fieldState_ && !fieldState_->IsSolved();
  if (isPlaying_) {
    LogGameStart(*fieldState_, GameStartType::Continue, ScreenName::kLobby);
  } else {
    AskForFirstSize(ScreenName::kLobby);
  }
}

void GameController::AskForFirstSize(const std::string& screenName) const {
  navigation_->Push<NewGameFieldSelectScreen>({GameStartType::New, screenName}).HideCloseButton();
}

void GameController::OnUpdate() {
  if (!isPlaying_) return;
  if (Small::AdvancePlayTime(fieldState_->currentTime, Slot<Clock>().FrameTime())) kSavedGame.Save(*fieldState_);
  chips_.Show(fieldState_->currentMoves, fieldState_->currentTime);
  if (fieldState_->IsSolved() && !board_->IsAnyHovering()) {
    LogGameEnded(GameEndReason::Win);
    CompleteGame();
  }
}

void GameController::StartGame(GridSize fieldSize, GameStartType type, const std::string& screenName) {
  StartGameInternal(fieldSize, type, screenName);
  SDK::Ads().ShowInterstitial(kNewGamePlacement);
}

void GameController::StartGameInternal(GridSize fieldSize, GameStartType type, const std::string& screenName) {
  Shell::Instance()->ReportGameStart();
  PrefsEx::Increment(ZentilePrefs::GetFullKey(kGameCountKey));
  fieldState_ = NewPuzzle(fieldSize, ChoosePreset(), Slot<Random>());
  CreatePuzzle();
  LogGameStart(*fieldState_, type, screenName);
  isPlaying_ = true;
  onGameStart.Raise();
}

void GameController::CreatePuzzle() {
  swapOne_ = nullptr;
  board_->Show(*fieldState_, HuePuzzleApplication::Instance()->tilePadding);
  chips_.Show(fieldState_->currentMoves, fieldState_->currentTime);
  chips_.ShowBest(Small::Records().Moves());
}

void GameController::SwapTiles(TileController& tile) {
  if (!isPlaying_) return;
  const auto picked = std::exchange(swapOne_, nullptr);
  PlaySound(picked && picked != tile ? kSwapSound : kPickSound);
  if (!picked) {
    swapOne_ = tile;
    tile.StartHover();
  } else if (picked == tile) {
    tile.EndHover(tile.Index());
  } else {
    const int first = picked->Index(), second = tile.Index();
    fieldState_->Swap(first, second);
    tile.EndHover(first);
    picked->EndHover(second);
  }
}

void GameController::CompleteGame() {
  isPlaying_ = false;
  // A tile can be picked while the last swap is still moving.
  if (const auto picked = std::exchange(swapOne_, nullptr)) picked->EndHover(picked->Index());
  onGameComplete.Raise();
  navigation_->Push<GameOverScreen>(Small::Records().Submit(fieldState_->currentMoves, fieldState_->currentTime));
}

void GameController::ForceGameOver() {
  if (fieldState_) CompleteGame();
}

void GameController::LogGameEnded(GameEndReason reason) const {
  if (fieldState_) LogGameEnd(*fieldState_, reason, ScreenName::kMain);
}

void GameController::DeleteSave() { kSavedGame.Delete(); }

}  // namespace zen::HuePuzzle
