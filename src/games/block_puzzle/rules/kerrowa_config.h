#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/block_puzzle/rules/figures_set.h"

namespace zen::BlockPuzzle {

/// What the server can tune in the block puzzle. Each value is read afresh, except the two lists of figure sets,
/// which are read once in a run.
struct KerrowaConfig {
  static constexpr std::string_view NameDefault = "default";

  /// The figures from one bank number on.
  struct FiguresSetByLevel {
    FiguresSet Set;
    int From = 0;

    void Fields(auto& field) {
      field("set", Set);
      field("from", From);
    }
  };

  struct DailySettings {
    std::vector<FiguresSetByLevel> FiguresSetsArray;

    void Fields(auto& field) { field("figures_sets", FiguresSetsArray); }
  };

  /// The figure sets of one difficulty of the classic game.
  struct DynamicConfigsSettings {
    std::string Name;
    int Difficulty = 0;
    std::vector<FiguresSetByLevel> FiguresSets;

    void Fields(auto& field) {
      field("name", Name);
      field("difficulty", Difficulty);
      field("figures_sets", FiguresSets);
    }
  };

  enum class LobbyVariant { NoLobby = 0, Lobby = 1, LobbyWithDC = 2, LobbyMetagame = 3, LobbyMinigame = 4 };
  enum class IdfaTestOptions { None = 0, Native = 1 };

  static std::string Name();
  static int RewardByPlacing();
  static int RewardByClearing();
  static int RewardByCombo();
  static int RewardByStreak();
  static bool OneValidMoveRule();
  /// Seconds.
  static float NudgeDelay();
  /// Minutes.
  static float AdNewUserCooldown();
  static int DCBlocksToWinMin();
  static int DCBlocksToWinMax();
  /// The same as shipped, for a served pair that would leave no gem to collect.
  static int ShippedDCBlocksToWinMin();
  static int ShippedDCBlocksToWinMax();
  /// Percent.
  static int DCSpecialBlockChanceMin();
  static int DCSpecialBlockChanceMax();
  static bool DCSynnetrical();
  static int DCBlocksRegion();
  static int DCBlocksMin();
  static int DCBlocksMax();
  static int DCTinyGemRequirements();
  static int DCSmallGemRequirements();
  static int DCMediumGemRequirements();
  static int DCLargeGemRequirements();
  static int DCGamesToSurfaceOnEndScreen();
  static bool DCPersistOnConsecutiveGameEnd();
  /// Seconds.
  static int SaveTheDayTimeLimit();
  /// Minutes.
  static int SaveTheDayAvailability();
  static int DynamicConfigCooldown();
  static int DynamicConfigMovesUp();
  static int DynamicConfigMovesDown();
  static int DynamicConfigDefaultDifficulty();
  static std::string ConfigLobbyVariant();
  static std::string DefaultLanguage();
  static std::string LanguageConfigGroup();
  static bool ShowLanguagePopupOnAppStart();
  static std::string IdfaTestOption();

  /// The daily game's sets, by bank number, the first from 0.
  static const std::vector<FiguresSetByLevel>& DailyFiguresSets();
  /// The classic game's difficulties, the easiest first.
  static const std::vector<DynamicConfigsSettings>& DynamicConfigs();

  static LobbyVariant GetConfigLobbyBehaviour(const std::optional<std::string>& variantName);
  static LobbyVariant GetLobbyBehaviour();
  /// What the debug screen can store: none, a variant's name, or "not_present", which names no lobby.
  static constexpr std::array<std::string_view, 6> DebugLobbyVariants{"",         "not_present",    "simple_lobby",
                                                                      "dc_lobby", "metagame_lobby", "minigame_lobby"};
  /// The stored one; any other text is a damaged preference, and reads as none.
  static std::string DebugLobbyVariant();
  static void SetDebugLobbyVariant(const std::string& variant);
  static bool GetConfigIdfaTestOptions();
  /// Sorted by `From`, the first from 0.
  static std::vector<FiguresSetByLevel> GetFiguresSet(std::vector<FiguresSetByLevel> sets);
};

}  // namespace zen::BlockPuzzle
