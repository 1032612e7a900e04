#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/json_codec.h"
#include "engine/core/log.h"
#include "games/levelpack/packs/catalogue.h"
#include "platform/analytics/game_events.h"

// What the pack games share of the player's progress: the last completed level of each pack, the level locks that
// follow from it, the packs that open at a number of stars, and the pack that a new star opens.
namespace zen::levelpack {

class PackProgress {
 public:
  /// The highest completed level index of the pack; none before its first completion.
  std::optional<int> LastCompleted(std::string_view packId) const;
  /// Raises the pack's last completed index to `index`; a lower one changes nothing.
  void SetCompleted(std::string_view packId, int index);
  bool IsLevelCompleted(std::string_view packId, int index) const;
  /// The first level of a pack is open, and so is each up to the one after the last completed.
  bool IsLevelLocked(std::string_view packId, int index) const;
  /// The last completed index + 1, or 0.
  int NumCompleted(std::string_view packId) const;

  /// The saved "last_completed": [{"pack_id", "last_completed_level"}], in the order the packs were first completed.
  Json Save() const;
  /// Reads what `Save` wrote. An entry that does not read is passed over with a line in the log.
  static PackProgress Load(const Json& lastCompleted);

 private:
  struct Entry {
    std::string packId;
    int lastCompleted = 0;
  };

  const Entry* Find(std::string_view packId) const;

  std::vector<Entry> entries_;
};

/// What a Coins pack asks of a game: to be bought (block escape spends stars on it), or nothing, where a game has no
/// such lock.
enum class CoinsPacks { Bought, Open };

/// A Stars pack stays locked while the stars owned are below its price: stars are a threshold and are not spent.
template <class Level>
bool IsPackLocked(const PackInfo<Level>& pack, int stars, const std::set<std::string, std::less<>>& boughtPacks,
                  CoinsPacks coins) {
  switch (pack.unlockType) {
    case PackUnlockType::Stars:
      return stars < pack.unlockAmount;
    case PackUnlockType::Coins:
      return coins == CoinsPacks::Bought && !boughtPacks.contains(pack.packId);
    default:
      return false;
  }
}

/// The share of a pack's levels that are completed, from 0 to 1.
template <class Level>
float PackCompletion(const PackProgress& progress, const PackInfo<Level>& pack) {
  return pack.LevelCount() == 0
             ? 0.0f
             : static_cast<float>(progress.NumCompleted(pack.packId)) / static_cast<float>(pack.LevelCount());
}

/// The Stars pack that opens at exactly `stars`, among the bundles that `admits` (by default all): of several at the
/// same price, the last in catalogue order. None when no pack opens there.
template <class Level>
PackInfo<Level>* NewlyOpenedPack(Catalogue<Level>& catalogue, int stars,
                                 const std::function<bool(const BundleInfo<Level>&)>& admits = {}) {
  PackInfo<Level>* opened = nullptr;
  for (BundleInfo<Level>& bundle : catalogue) {
    if (admits && !admits(bundle)) continue;
    for (PackInfo<Level>* pack : bundle.StarPackInfos()) {
      if (pack->unlockAmount == stars) opened = pack;
    }
  }
  return opened;
}

/// Reads one member of a game's saved dictionary into `member`; one that is missing leaves it as it was, and one that
/// does not read is logged and leaves it too.
template <class T>
void ReadSavedMember(const Json& saved, const char* name, T& member) {
  const auto found = saved.find(name);
  if (found == saved.end() || found->is_null()) return;
  try {
    member = FromJson<T>(*found);
  } catch (const JsonError& error) {
    Log::Error("[GameManager] The saved {} do not read: {}", name, error.what());
  }
}

/// The saves of started levels, by level id.
template <class Save>
using LevelSaves = std::map<std::string, Save, std::less<>>;

/// The saved "level_save_datas": [{"id": level id, "data": the level's save}].
template <class Save>
Json SaveLevelSaves(const LevelSaves<Save>& saves) {
  Json saved = Json::array();
  for (const auto& [id, save] : saves) saved.push_back(Json{{"id", id}, {"data", save.Save()}});
  return saved;
}

/// Reads what `SaveLevelSaves` wrote, through `Save::Load`, which gives none for a save that does not read; that one
/// and an entry without its id or data are passed over with a line in the log.
template <class Save>
LevelSaves<Save> LoadLevelSaves(const Json& saved) {
  LevelSaves<Save> saves;
  if (saved.is_null()) return saves;
  if (!saved.is_array()) {
    Log::Error("[GameManager] The saved levels are not a list");
    return saves;
  }
  for (const Json& entry : saved) {
    const auto id = entry.is_object() ? entry.find("id") : entry.end();
    const auto data = entry.is_object() ? entry.find("data") : entry.end();
    if (!entry.is_object() || id == entry.end() || !id->is_string() || data == entry.end()) {
      Log::Error("[GameManager] Passing over a saved level without its id or data");
      continue;
    }
    if (auto save = Save::Load(*data)) saves.insert_or_assign(id->template get<std::string>(), std::move(*save));
  }
  return saves;
}

/// Reads what every pack game's progress stores into its members of the same meaning: "unlocked_packs"
/// (`unlockedPacks`), "last_completed" (`packLastCompletedLevel`) and "level_save_datas" (`levelSaveDatas`). False,
/// with a line in the log unless it is null, when `saved` is no object; a missing member stays as it was.
template <class Progress>
bool LoadPackProgressMembers(const Json& saved, Progress& progress) {
  if (!saved.is_object()) {
    if (!saved.is_null()) Log::Error("[GameManager] The saved game is not an object");
    return false;
  }
  ReadSavedMember(saved, "unlocked_packs", progress.unlockedPacks);
  if (const auto found = saved.find("last_completed"); found != saved.end()) {
    progress.packLastCompletedLevel = PackProgress::Load(*found);
  }
  if (const auto found = saved.find("level_save_datas"); found != saved.end()) {
    using Save = typename decltype(progress.levelSaveDatas)::mapped_type;
    progress.levelSaveDatas = LoadLevelSaves<Save>(*found);
  }
  return true;
}

/// The save that a level starts with: its stored one (Continue) when that was made on this version of the level and
/// fits it, otherwise a new one in its place (New).
template <class Save, class Level>
std::pair<Save*, GameStartType> StartLevelSave(LevelSaves<Save>& saves, const Level& level) {
  const auto found = saves.find(level.Id());
  if (found != saves.end() && found->second.timestamp == level.Timestamp() && found->second.Fits(level)) {
    return {&found->second, GameStartType::Continue};
  }
  Save& save = saves.insert_or_assign(level.Id(), Save::New(level)).first->second;
  return {&save, GameStartType::New};
}

}  // namespace zen::levelpack
