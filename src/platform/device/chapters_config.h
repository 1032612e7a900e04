/*
 * Describes a game's chapters and its downloadable level packs as plain data. Each type passes its
 * members to a caller's visitor through Fields, and ChaptersConfig holds the lists of both.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/network/reward.h"

namespace zen {

template <class TChapterConfig>
struct Chapter {
  int Id = 0;
  int LevelsCount = 0;
  std::optional<std::string> Name, NameTranslationKey, UITheme;
  std::optional<std::vector<Reward>> Rewards;
  TChapterConfig Config{};

  // A missing list and an empty one both count as no rewards.
  bool HasRewards() const { return Rewards && !Rewards->empty(); }

  void Fields(auto& field) {
    field("id", Id);
    field("levels_number", LevelsCount);
    field("name", Name);
    field("name_translation_key", NameTranslationKey);
    field("ui_theme", UITheme);
    field("rewards", Rewards);
    field("config", Config);
  }
};

/// A range of levels in one downloadable file.
struct LevelPack {
  int From = 0, To = 0;
  std::string Hash, FileUrl;

  // The strings are the external names and may differ from the members, as "sha256" does for Hash.
  // Renaming a member is harmless, but changing a string changes the data format.
  void Fields(auto& field) {
    field("from", From);
    field("to", To);
    field("sha256", Hash);
    field("file", FileUrl);
  }
};

template <class TChapterConfig>
struct ChaptersConfig {
  std::vector<Chapter<TChapterConfig>> Chapters;
  std::vector<LevelPack> LevelPacks;

  void Fields(auto& field) {
    field("chapters", Chapters);
    field("levels", LevelPacks);
  }
};

}  // namespace zen
