#pragma once

#include <string>

namespace zen::levelpack {

/// What one level-pack game asks of the kit where the games differ. Each game hands its record to the kit's managers
/// as it builds them; everything else in the kit is the same for all of them.
struct KitPolicy {
  /// Where the save document lives.
  enum class SaveStore {
    /// A string member of the game's folder in the file store, under `saveName`.
    FileStore,
    /// A file of its own right under the data folder, named `saveName`, outside the file store.
    DataFile,
  };
  /// How a missing settings asset is noted.
  enum class AssetNote { NamesTheAsset, CreatingPath };

  /// What a screen does besides its transition when it is shown or hidden.
  enum class ScreenNotice {
    /// Runs its `OnShowing` or `OnHiding`.
    Hooks,
    /// The screen manager logs each screen that it shows.
    Log,
  };
  /// What `Back()` does when there is nothing to go back to.
  enum class EmptyBackStack { Lobby, Warning };
  /// What the back key does at the home screen.
  enum class BackKeyAtHome {
    Back,
    Lobby,
    /// The game reports its end first.
    GameEndThenLobby,
  };
  /// How a popup keeps track of itself.
  enum class PopupStates {
    /// Hidden, showing, shown and hiding: a show is refused unless hidden.
    FourStates,
    /// Only whether it is showing: a show while showing keeps the new callback and nothing more.
    ShowingFlag,
  };
  /// Which switch lets sounds play.
  enum class SoundSwitch {
    /// The shell's, for every sound.
    Shell,
    /// The shell's, for effects; other sounds always play.
    ShellEffectsOnly,
    /// The manager's own flags for effects and for music; effects are mirrored to the app's sound service.
    OwnFlags,
  };
  /// Who sets the effects flag of a manager with its own flags.
  enum class SoundFlagsSetBy { Game, AppSoundService };
  /// What a game without a store of currencies lacks is marked `None`.
  enum class Currencies {
    None,
    /// Starting hints and video hints come from the game's configuration, text elements are bound to amounts, and a
    /// failed spend is silent.
    ConfiguredWithText,
    /// The scene's amounts, and a failed spend opens a popup.
    SceneWithPopups,
  };
  /// The sound control of the settings popup.
  enum class SoundSetting { AppToggle, Slider };
  /// The data of the reward-granted popup.
  enum class GrantedData { None, AmountAndCurrency, TitleAndMessage };
  /// How the rewarded-video button grants.
  enum class RewardButton {
    None,
    /// The store's currency and amount; it reappears after the video, and a failed video opens a popup.
    StoreAmount,
    /// The scene's currency and amount; it stays hidden after the video, and a failed video is silent.
    SceneAmount,
    /// The game manager's hints, and the popup "reward_ad_granted".
    ManagerHints,
  };
  /// When a screen fits itself into the safe area.
  enum class SafeArea {
    /// As its flags ask: the safe area, or else the whole screen for a banner.
    ByFlags,
    /// Always, and above the banner while it shows.
    AlwaysWithBanner,
    /// Always, and again once the ads have started.
    AlwaysAndOnAdsStart,
  };
  enum class ProgressWidth {
    /// Clamped to 0..1, and never below the bar's smallest width.
    ClampedWithFloor,
    /// From the smallest width to the full one, extrapolated outside 0..1.
    Linear,
  };

  std::string name;

  SaveStore saveStore = SaveStore::FileStore;
  /// A key of the file store, or a file name that begins with '/'.
  std::string saveName;
  /// Whether the registry logs the whole path of its file when it starts.
  bool logsSavePath = false;

  ScreenNotice screenNotice = ScreenNotice::Hooks;
  EmptyBackStack emptyBackStack = EmptyBackStack::Lobby;
  BackKeyAtHome backKeyAtHome = BackKeyAtHome::Back;
  /// Whether going back to the level list ends the game being played.
  bool backToLevelsEndsGame = true;

  PopupStates popupStates = PopupStates::FourStates;

  SoundSwitch soundSwitch = SoundSwitch::Shell;
  SoundFlagsSetBy soundFlagsSetBy = SoundFlagsSetBy::Game;

  Currencies currencies = Currencies::None;
  /// The operation that the error of an unknown currency names.
  std::string currencyErrorOperation = "CheckCurrencyExists";

  SoundSetting soundSetting = SoundSetting::AppToggle;
  /// Whether the settings popup has a rules button.
  bool settingsHaveRules = true;
  /// Whether the settings popup has a music switch, the version and the hidden debug entry, and blocks the game's
  /// input while it shows.
  bool settingsHaveExtras = false;
  GrantedData grantedData = GrantedData::None;
  RewardButton rewardButton = RewardButton::None;
  /// The rewarded-video placement of the game.
  std::string adPlacement;

  SafeArea safeArea = SafeArea::ByFlags;

  ProgressWidth progressWidth = ProgressWidth::Linear;
  /// Whether a bar set while inactive waits to be shown until it is active.
  bool progressWaitsWhileInactive = false;
  /// Whether a slide toggle applies its default state when it first runs.
  bool sliderHasDefault = true;

  AssetNote assetNote = AssetNote::NamesTheAsset;

  /// Whether a pool that switches its free objects off also moves each one it takes back to the world's origin.
  bool poolReturnZeroesPosition = false;

  /// The four games.
  static const KitPolicy& BlockEscape();
  static const KitPolicy& HexBlocks();
  static const KitPolicy& DotConnect();
  static const KitPolicy& RollingBalls();
};

}  // namespace zen::levelpack
