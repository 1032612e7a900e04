/*
 * Turns remote config keys into typed settings for the block puzzle. Simple values go straight
 * through to the remote config on each call and nothing of them is kept here. The two lists of
 * figure sets take a longer path: the served list is checked for something to deal, replaced by
 * the shipped one if it fails, put in order, and then kept in a shared cache slot. The lobby is
 * chosen in a fixed order of precedence: the stored debug choice, then the config's name, then the
 * served variant.
 */
#include "games/block_puzzle/rules/kerrowa_config.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "datakit/prefs_value.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/stable_sort.h"
#include "platform/core/sdk.h"
#include "platform/remoteconfig/remote_config.h"

namespace zen::BlockPuzzle {
namespace {

using FiguresSetByLevel = KerrowaConfig::FiguresSetByLevel;
using DynamicConfigsSettings = KerrowaConfig::DynamicConfigsSettings;

int Number(std::string_view key) { return SDK::RemoteConfig().GetInt(key); }
bool Switch(std::string_view key) { return SDK::RemoteConfig().GetBool(key); }
// A missing string reads as empty, so callers of the text settings cannot tell a missing key from
// an empty value.
std::string Text(std::string_view key) { return SDK::RemoteConfig().GetString(key).value_or(""); }

const PrefsValue<std::string>& DebugLobbyVariantValue() {
  // Built on the first call and not at program start, so the preference is not touched before
  // someone asks for it.
  static const PrefsValue<std::string> value{"debug_lobby_variant", ""};
  return value;
}

/// A list of sets can deal a bank when it has a set and every set has a figure with a brick.
bool CanDeal(const std::vector<FiguresSetByLevel>& sets) {
  // The check for an empty list is needed because all_of is true for no elements. One set without
  // a usable figure fails the whole list, but within a set a single figure with a brick is enough.
  return !sets.empty() && std::ranges::all_of(sets, [](const FiguresSetByLevel& level) {
    return std::ranges::any_of(level.Set.Figures, [](const auto& figure) { return HasBrick(figure.Value); });
  });
}

bool CanDeal(const std::vector<DynamicConfigsSettings>& configs) {
  // One difficulty that cannot deal rejects all of them, so the result is never a mix of served
  // and shipped difficulties.
  return !configs.empty() &&
         std::ranges::all_of(configs, [](const DynamicConfigsSettings& config) { return CanDeal(config.FiguresSets); });
}

// Unwraps the list from its settings object. A missing object stays nullopt, which the caller
// treats like a list that cannot deal. The parameter is taken by value so that the list can be
// moved out.
std::optional<std::vector<FiguresSetByLevel>> DailySetsOf(std::optional<KerrowaConfig::DailySettings> settings) {
  if (!settings) return std::nullopt;
  return std::move(settings->FiguresSetsArray);
}

/// The served value of a list of sets, or the shipped one when the served one is missing or cannot deal a bank.
template <class List>
List ReadDealable(std::string_view key, const std::function<std::optional<List>(bool shipped)>& read) {
  // The reader is called with false for the served value, and with true only if that one fails, so
  // the shipped value is not read in the usual case.
  std::optional<List> served = read(false);
  if (served && CanDeal(*served)) return std::move(*served);
  Log::Error("Config Data Error: \"{}\" has no figures to deal, the shipped ones are used", key);
  // The shipped list is not put through CanDeal. If it is missing too, the result is an empty
  // list.
  return read(true).value_or(List{});
}

/// The two lists of a run, read on first use.
struct FiguresSetsCache {
  // An optional tells "not read yet" from "read, but empty", so an empty result is kept as well
  // and not read again.
  std::optional<std::vector<FiguresSetByLevel>> daily;
  std::optional<std::vector<DynamicConfigsSettings>> dynamic;
};

}  // namespace

std::string KerrowaConfig::Name() { return Text("name"); }
int KerrowaConfig::RewardByPlacing() { return Number("reward_by_placing"); }
int KerrowaConfig::RewardByClearing() { return Number("reward_by_clearing"); }
int KerrowaConfig::RewardByCombo() { return Number("reward_by_combo"); }
int KerrowaConfig::RewardByStreak() { return Number("reward_by_streak"); }
bool KerrowaConfig::OneValidMoveRule() { return Switch("one_valid_move_rule"); }
float KerrowaConfig::NudgeDelay() { return SDK::RemoteConfig().GetFloat("nudge_delay"); }
float KerrowaConfig::AdNewUserCooldown() { return SDK::RemoteConfig().GetFloat("ad_new_user_cooldown"); }
int KerrowaConfig::DCBlocksToWinMin() { return Number("dc_blocks_to_win_min"); }
int KerrowaConfig::DCBlocksToWinMax() { return Number("dc_blocks_to_win_max"); }
int KerrowaConfig::ShippedDCBlocksToWinMin() { return SDK::RemoteConfig().GetShippedInt("dc_blocks_to_win_min"); }
int KerrowaConfig::ShippedDCBlocksToWinMax() { return SDK::RemoteConfig().GetShippedInt("dc_blocks_to_win_max"); }
int KerrowaConfig::DCSpecialBlockChanceMin() { return Number("dc_special_block_chance_min"); }
int KerrowaConfig::DCSpecialBlockChanceMax() { return Number("dc_special_block_chance_max"); }
bool KerrowaConfig::DCSynnetrical() { return Switch("dc_symmetrical_config"); }
int KerrowaConfig::DCBlocksRegion() { return Number("dc_starting_blocks_region_max"); }
int KerrowaConfig::DCBlocksMin() { return Number("dc_blocks_min"); }
int KerrowaConfig::DCBlocksMax() { return Number("dc_blocks_max"); }
int KerrowaConfig::DCTinyGemRequirements() { return Number("tiny_gem_requirements"); }
int KerrowaConfig::DCSmallGemRequirements() { return Number("small_gem_requirements"); }
int KerrowaConfig::DCMediumGemRequirements() { return Number("medium_gem_requirements"); }
int KerrowaConfig::DCLargeGemRequirements() { return Number("large_gem_requirements"); }
int KerrowaConfig::DCGamesToSurfaceOnEndScreen() { return Number("dc_surface_after"); }
bool KerrowaConfig::DCPersistOnConsecutiveGameEnd() { return Switch("dc_surface_persists"); }
int KerrowaConfig::SaveTheDayTimeLimit() { return Number("save_the_day_time_limit"); }
int KerrowaConfig::SaveTheDayAvailability() { return Number("save_the_day_availability"); }
int KerrowaConfig::DynamicConfigCooldown() { return Number("dynamic_config_cooldown"); }
int KerrowaConfig::DynamicConfigMovesUp() { return Number("dynamic_config_moves_up"); }
int KerrowaConfig::DynamicConfigMovesDown() { return Number("dynamic_config_moves_down"); }
int KerrowaConfig::DynamicConfigDefaultDifficulty() { return Number("dynamic_config_default_difficulty"); }

// Desktops read as every platform but the one phone that ships without a lobby.
std::string KerrowaConfig::ConfigLobbyVariant() {
  // Unlike the other texts, this read names its own default at the call. If there is still no
  // value, the empty text matches no variant and means no lobby.
  return SDK::RemoteConfig().GetStringWithExplicitDefaultValue("lobby", "metagame_lobby").value_or("");
}

std::string KerrowaConfig::DefaultLanguage() { return Text("default_language"); }
std::string KerrowaConfig::LanguageConfigGroup() { return Text("language_config"); }
bool KerrowaConfig::ShowLanguagePopupOnAppStart() { return Switch("show_language_select_popup_on_launch"); }
std::string KerrowaConfig::IdfaTestOption() { return Text("idfa_test"); }

const std::vector<KerrowaConfig::FiguresSetByLevel>& KerrowaConfig::DailyFiguresSets() {
  // This has to be a reference: the assignment below must land in the slot, and the caller gets a
  // reference to the list held there.
  auto& cache = Slot<FiguresSetsCache>().daily;
  if (!cache) {
    // The list type is spelled out because a lambda does not let the compiler deduce it through
    // std::function. Sorting comes after the check, so a shipped list is put in order just like a
    // served one.
    cache = GetFiguresSet(ReadDealable<std::vector<FiguresSetByLevel>>("daily_challenge", [](bool shipped) {
      auto& config = SDK::RemoteConfig();
      return DailySetsOf(shipped ? config.GetShippedObject<DailySettings>("daily_challenge")
                                 : config.GetObject<DailySettings>("daily_challenge"));
    }));
  }
  return *cache;
}

const std::vector<KerrowaConfig::DynamicConfigsSettings>& KerrowaConfig::DynamicConfigs() {
  auto& cache = Slot<FiguresSetsCache>().dynamic;
  if (!cache) {
    auto configs = ReadDealable<std::vector<DynamicConfigsSettings>>("dynamic_config", [](bool shipped) {
      auto& config = SDK::RemoteConfig();
      using List = std::vector<DynamicConfigsSettings>;
      return shipped ? config.GetShippedObject<List>("dynamic_config") : config.GetObject<List>("dynamic_config");
    });
    // Lowest number first; entries of equal difficulty keep the order they were read in.
    StableSort(configs, &DynamicConfigsSettings::Difficulty);
    cache = std::move(configs);
  }
  return *cache;
}

std::vector<KerrowaConfig::FiguresSetByLevel> KerrowaConfig::GetFiguresSet(std::vector<FiguresSetByLevel> sets) {
  StableSort(sets, &FiguresSetByLevel::From);
  // After the sort only the front can be the lowest, so one check is enough. Sets from 5, 2 and 9
  // become 2, 5, 9 and then 0, 5, 9, which leaves no bank before the first set. The empty test
  // must come first, as front() needs an element.
  if (!sets.empty() && sets.front().From > 0) {
    Log::Warning("Config Data Warning: figures starts not from 0");
    sets.front().From = 0;
  }
  return sets;
}

// An optional without a value equals none of the names, so it falls through to no lobby, as do an
// unknown name and "not_present".
KerrowaConfig::LobbyVariant KerrowaConfig::GetConfigLobbyBehaviour(const std::optional<std::string>& variantName) {
  if (variantName == "simple_lobby") return LobbyVariant::Lobby;
  if (variantName == "dc_lobby") return LobbyVariant::LobbyWithDC;
  if (variantName == "metagame_lobby") return LobbyVariant::LobbyMetagame;
  if (variantName == "minigame_lobby") return LobbyVariant::LobbyMinigame;
  return LobbyVariant::NoLobby;
}

KerrowaConfig::LobbyVariant KerrowaConfig::GetLobbyBehaviour() {
  // A stored debug choice wins over everything else. "not_present" is not empty, so it forces no
  // lobby here even when the server names one; only the empty text passes on to the config.
  if (const std::string debug = DebugLobbyVariant(); !debug.empty()) return GetConfigLobbyBehaviour(debug);
  // The default config has no lobby whatever variant is served, so this test must stand before the
  // variant is read.
  if (Name() == NameDefault) return LobbyVariant::NoLobby;
  return GetConfigLobbyBehaviour(ConfigLobbyVariant());
}

std::string KerrowaConfig::DebugLobbyVariant() {
  std::string variant = DebugLobbyVariantValue().Value();
  // The empty text is itself in the list, so an unset preference returns here without being
  // logged.
  if (std::ranges::find(DebugLobbyVariants, variant) != DebugLobbyVariants.end()) return variant;
  // It is read at every look at the lobby's behaviour; one line tells of a damaged value.
  static std::string logged;
  // The exchange stores the new text and hands back the previous one, so the same bad value is
  // logged once in a row: reading "a", "a", "b" logs twice.
  if (std::exchange(logged, variant) != variant) {
    Log::Error("The stored \"debug_lobby_variant\" names no lobby variant, and is left aside");
  }
  return "";
}
// Nothing is checked on writing; a name outside the list is turned away when DebugLobbyVariant
// reads it back.
void KerrowaConfig::SetDebugLobbyVariant(const std::string& variant) { DebugLobbyVariantValue().SetValue(variant); }

bool KerrowaConfig::GetConfigIdfaTestOptions() { return IdfaTestOption() == "native_only"; }

}  // namespace zen::BlockPuzzle
