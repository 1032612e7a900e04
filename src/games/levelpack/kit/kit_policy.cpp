/*
 * Gives each of four games its fixed set of choices, which kit code such as CurrencyManager
 * branches on. Each set is built at the first call and lives until the program ends, so a holder
 * may keep the reference. A field left out takes the default from KitPolicy, and the named ones
 * must follow their declaration order there to compile.
 */
#include "games/levelpack/kit/kit_policy.h"

namespace zen::levelpack {

// ConfiguredWithText makes CurrencyManager take the hint amounts from the configuration and write
// to bound labels; a failed spend opens no popup.
const KitPolicy& KitPolicy::BlockEscape() {
  static const KitPolicy policy{
      .name = "blockescape",
      .saveStore = SaveStore::FileStore,
      .saveName = "blockescape_key",
      .currencies = Currencies::ConfiguredWithText,
      .grantedData = GrantedData::AmountAndCurrency,
      .rewardButton = RewardButton::StoreAmount,
      .adPlacement = "escape",
      .progressWidth = ProgressWidth::ClampedWithFloor,
      .progressWaitsWhileInactive = true,
  };
  return policy;
}

// SceneWithPopups makes a failed spend open a popup, and CurrencyManager leaves the bound labels
// alone.
const KitPolicy& KitPolicy::HexBlocks() {
  static const KitPolicy policy{
      .name = "hexblocks",
      .saveStore = SaveStore::FileStore,
      .saveName = "hexblocks_save",
      .backKeyAtHome = BackKeyAtHome::Lobby,
      .soundSwitch = SoundSwitch::ShellEffectsOnly,
      .currencies = Currencies::SceneWithPopups,
      .currencyErrorOperation = "TrySpend",
      .grantedData = GrantedData::TitleAndMessage,
      .rewardButton = RewardButton::SceneAmount,
      .adPlacement = "hexagon",
      .progressWaitsWhileInactive = true,
  };
  return policy;
}

// The save name starts with a slash, as in the other DataFile policy; the FileStore ones use a
// bare name. Changing a name would point the game at a different save.
const KitPolicy& KitPolicy::DotConnect() {
  static const KitPolicy policy{
      .name = "dotconnect",
      .saveStore = SaveStore::DataFile,
      .saveName = "/dotconnect-save.json",
      .logsSavePath = true,
      .screenNotice = ScreenNotice::Log,
      .backKeyAtHome = BackKeyAtHome::Lobby,
      .soundSwitch = SoundSwitch::OwnFlags,
      .soundSetting = SoundSetting::Slider,
      .rewardButton = RewardButton::ManagerHints,
      .adPlacement = "dotconnect",
      .safeArea = SafeArea::AlwaysWithBanner,
      .assetNote = AssetNote::CreatingPath,
  };
  return policy;
}

// Shares the DataFile store, own sound flags and slider with DotConnect, but leaves rewardButton
// and adPlacement at their defaults.
const KitPolicy& KitPolicy::RollingBalls() {
  static const KitPolicy policy{
      .name = "rollingballs",
      .saveStore = SaveStore::DataFile,
      .saveName = "/save.json",
      .logsSavePath = true,
      .screenNotice = ScreenNotice::Log,
      .emptyBackStack = EmptyBackStack::Warning,
      .backKeyAtHome = BackKeyAtHome::GameEndThenLobby,
      .backToLevelsEndsGame = false,
      .popupStates = PopupStates::ShowingFlag,
      .soundSwitch = SoundSwitch::OwnFlags,
      .soundFlagsSetBy = SoundFlagsSetBy::AppSoundService,
      .soundSetting = SoundSetting::Slider,
      .settingsHaveRules = false,
      .settingsHaveExtras = true,
      .safeArea = SafeArea::AlwaysAndOnAdsStart,
      .sliderHasDefault = false,
      .assetNote = AssetNote::CreatingPath,
      .poolReturnZeroesPosition = true,
  };
  return policy;
}

}  // namespace zen::levelpack
