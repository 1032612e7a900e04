/*
 * Reads and writes the player's progress as JSON, and applies the rules for starting and
 * completing levels. Loading forgives by the entry: the readers throw SaveError, and ForEachEntry
 * catches it, so one bad entry costs itself alone. A level's record is made or resumed by
 * StartLevel, handed out as a shared pointer, and dropped by CompleteLevel, which also writes the
 * status and the last completed index that HasEarnedStar and IsLevelLocked later go by.
 */
#include "games/levelpack/dot_connect/rules/game_progress.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/rounding.h"

namespace zen::dot_connect {
namespace {

/// Why a stored member does not read.
class SaveError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A missing list counts as empty. The reference points into `saved` or to the static list, so
// `saved` must outlive its use.
const Json::array_t& List(const Json& saved, const char* name) {
  static const Json::array_t kNone;
  const auto member = saved.find(name);
  if (member == saved.end()) return kNone;
  if (!member->is_array()) throw SaveError(fmt::format("\"{}\" is no list", name));
  return member->get_ref<const Json::array_t&>();
}

int WholeNumber(const Json& entry, const char* name) {
  const auto member = entry.find(name);
  if (member == entry.end() || !member->is_number_integer()) {
    throw SaveError(fmt::format("\"{}\" is no whole number", name));
  }
  return member->get<int>();
}

std::string Text(const Json& entry, const char* name) {
  const auto member = entry.find(name);
  if (member == entry.end() || !member->is_string()) throw SaveError(fmt::format("\"{}\" is no text", name));
  return member->get<std::string>();
}

/// "0_1_3_1": (index, status) pairs joined by "_".
std::vector<std::pair<int, int>> ReadStatuses(std::string_view text) {
  std::vector<int> numbers;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('_'), text.size());
    int number = 0;
    const std::string_view part = text.substr(0, end);
    const auto [rest, error] = std::from_chars(part.data(), part.data() + part.size(), number);
    // The whole part must be one number: "3x" stops early, an empty part or one too large for int
    // sets the error, and "-1" parses but is below 0.
    if (error != std::errc() || rest != part.data() + part.size() || number < 0) {
      throw SaveError(fmt::format("\"{}\" is no level index or status", part));
    }
    numbers.push_back(number);
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  std::vector<std::pair<int, int>> statuses;
  // "0_1_3_1" gives (0, 1) and (3, 1); a last number without a partner, as in "0_1_3", is dropped.
  for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) statuses.emplace_back(numbers[i], numbers[i + 1]);
  return statuses;
}

std::string WriteStatuses(const std::vector<std::pair<int, int>>& statuses) {
  std::string text;
  for (const auto& [index, status] : statuses) {
    if (!text.empty()) text += '_';
    text += fmt::format("{}_{}", index, status);
  }
  return text;
}

/// Runs `read` on each entry of the list; an entry that does not read is logged and passed over.
template <class Read>
void ForEachEntry(const Json& saved, const char* name, Read read) {
  // The inner catch passes over one entry and goes on; the outer one catches a member that is no
  // list, where there are no entries to try.
  try {
    for (const Json& entry : List(saved, name)) {
      try {
        if (!entry.is_object()) throw SaveError("an entry is no object");
        read(entry);
      } catch (const SaveError& error) {
        Log::Error("[GameManager] An entry of \"{}\" does not read, so it is left out: {}", name, error.what());
      }
    }
  } catch (const SaveError& error) {
    Log::Error("[GameManager] The save's {}", error.what());
  }
}

int Amount(const Json& saved, const char* name) {
  const auto member = saved.find(name);
  if (member == saved.end()) return 0;
  if (!member->is_number_integer()) {
    Log::Error("[GameManager] The save's \"{}\" is no whole number, so it reads as 0", name);
    return 0;
  }
  return std::max(member->get<int>(), 0);
}

}  // namespace

Json GameProgress::Save() const {
  Json stars = Json::array();
  for (const auto& [packId, earned] : packNumStarsEarned) {
    stars.push_back({{"pack_id", packId}, {"num_stars_earned", earned}});
  }
  Json statuses = Json::array();
  for (const auto& [packId, levels] : packLevelStatuses) {
    statuses.push_back({{"pack_id", packId}, {"level_statuses", WriteStatuses(levels)}});
  }
  Json records = Json::array();
  for (const auto& [id, save] : levelSaveDatas) {
    Json record = save->Save();
    record["id"] = id;
    records.push_back(std::move(record));
  }
  return Json{{"num_stars_earned", std::move(stars)},
              {"last_completed", packLastCompletedLevel.Save()},
              {"level_statuses", std::move(statuses)},
              {"level_save_datas", std::move(records)},
              {"star_amount", starAmount},
              {"hint_amount", hintAmount}};
}

GameProgress GameProgress::Load(const Json* saved, int startingHints) {
  GameProgress progress;
  if (!saved || !saved->is_object()) {
    if (saved) Log::Error("[GameManager] The save is no object, so the game starts afresh");
    progress.hintAmount = startingHints;
    return progress;
  }
  // Read before the statuses, which add to it: 12 stored stars and two levels with status 0 make
  // 14.
  progress.starAmount = Amount(*saved, "star_amount");
  ForEachEntry(*saved, "num_stars_earned", [&progress](const Json& entry) {
    progress.packNumStarsEarned.emplace_back(Text(entry, "pack_id"), WholeNumber(entry, "num_stars_earned"));
  });
  if (const auto last = saved->find("last_completed"); last != saved->end()) {
    progress.packLastCompletedLevel = levelpack::PackProgress::Load(*last);
  }
  ForEachEntry(*saved, "level_statuses", [&progress](const Json& entry) {
    const std::string packId = Text(entry, "pack_id");
    // The whole text is read before the loop starts, so a bad part leaves none of the pack's
    // statuses half taken.
    for (auto [index, status] : ReadStatuses(Text(entry, "level_statuses"))) {
      // A level completed before its star was kept earns it now, once: the next save stores it as starred.
      if (status == 0) {
        status = kStarred;
        progress.starAmount = AddClamped(progress.starAmount, 1);
      }
      auto& levels = progress.StatusesOf(packId);
      const auto known = std::ranges::find(levels, index, &std::pair<int, int>::first);
      if (known == levels.end()) {
        levels.emplace_back(index, status);
      } else {
        known->second = status;
      }
    }
  });
  ForEachEntry(*saved, "level_save_datas", [&progress](const Json& entry) {
    const std::string id = Text(entry, "id");
    std::optional<LevelSaveData> save = LevelSaveData::Load(entry);
    if (!save) throw SaveError(fmt::format("the record of level {}", id));
    // With two records for one level the later one wins, and the id stays unique in the table.
    progress.DropSave(id);
    progress.levelSaveDatas.emplace_back(id, std::make_shared<LevelSaveData>(std::move(*save)));
  });
  // A save without this member gives 0 hints; the starting hints are for a player without a save.
  progress.hintAmount = Amount(*saved, "hint_amount");
  return progress;
}

std::shared_ptr<LevelSaveData> GameProgress::FindSave(std::string_view levelId) const {
  const auto found = std::ranges::find(levelSaveDatas, levelId, &decltype(levelSaveDatas)::value_type::first);
  return found == levelSaveDatas.end() ? nullptr : found->second;
}

// Ends the table's share of the record; another holder keeps it alive. `levelId` must not view an
// id inside the table, whose entries move during the erase.
void GameProgress::DropSave(std::string_view levelId) {
  std::erase_if(levelSaveDatas, [levelId](const auto& entry) { return entry.first == levelId; });
}

std::pair<std::shared_ptr<LevelSaveData>, GameStartType> GameProgress::StartLevel(const LevelData& level) {
  const std::string& id = level.Id();
  // Called for its exception: a level that does not parse must throw before the table is touched.
  level.Parsed();
  if (std::shared_ptr<LevelSaveData> save = FindSave(id)) {
    if (save->Fits(level)) return {save, GameStartType::Continue};
    // `Fits` has said why; the level starts over rather than on a board it cannot hold.
    DropSave(id);
  }
  auto save = std::make_shared<LevelSaveData>(LevelSaveData::New(level));
  levelSaveDatas.emplace_back(id, save);
  return {save, GameStartType::New};
}

// Adds an empty entry for a new pack, which can move the others, so a reference from an earlier
// call must not be kept across this one.
std::vector<std::pair<int, int>>& GameProgress::StatusesOf(const std::string& packId) {
  const auto found = std::ranges::find(packLevelStatuses, packId, &decltype(packLevelStatuses)::value_type::first);
  if (found != packLevelStatuses.end()) return found->second;
  return packLevelStatuses.emplace_back(packId, std::vector<std::pair<int, int>>()).second;
}

std::optional<int> GameProgress::Status(const LevelData& level) const {
  const auto pack =
      std::ranges::find(packLevelStatuses, level.PackId(), &decltype(packLevelStatuses)::value_type::first);
  if (pack == packLevelStatuses.end()) return std::nullopt;
  const auto entry = std::ranges::find(pack->second, level.LevelIndex(), &std::pair<int, int>::first);
  return entry == pack->second.end() ? std::nullopt : std::optional(entry->second);
}

bool GameProgress::IsLevelLocked(const LevelData& level) const {
  if (level.LevelIndex() == 0) return false;
  const std::optional<int> last = packLastCompletedLevel.LastCompleted(level.PackId());
  // With index 4 as the last completed, 5 is open and 6 is locked; with none completed, index 0
  // alone is open.
  return !last || level.LevelIndex() > *last + 1;
}

bool GameProgress::IsPackLocked(const PackInfo& pack) const {
  // Reaching the amount is enough: 30 stars open a pack of 30. Packs of another unlock type are
  // not locked here.
  return pack.unlockType == levelpack::PackUnlockType::Stars && starAmount < pack.unlockAmount;
}

LevelCompletion GameProgress::CompleteLevel(const LevelData& level, int levelCount, int levelsForGift,
                                            levelpack::Catalogue<LevelData>& catalogue) {
  LevelCompletion completion;
  // Must be asked before the status is set below, or no completion would earn a star.
  completion.alreadyEarned = HasEarnedStar(level);
  if (!completion.alreadyEarned) {
    starAmount = AddClamped(starAmount, 1);
    completion.unlockedPack = levelpack::NewlyOpenedPack(catalogue, starAmount);
  }
  // Read before SetCompleted changes it; -1 for an untouched pack makes index 0 new and the
  // previous count 0.
  const int last = packLastCompletedLevel.LastCompleted(level.PackId()).value_or(-1);
  const int index = level.LevelIndex();
  completion.isNew = index > last;
  // Below 1 the remainder is not taken, which for 0 would be a division by zero. With 25, index 24
  // earns a hint when new; played again it is not beyond the last completed level, so it earns
  // none.
  if (levelsForGift < 1) {
    Log::Warning("[GameManager] The gift period is {}, so no gift is given", levelsForGift);
  } else if (completion.isNew && (index + 1) % levelsForGift == 0) {
    hintAmount = AddClamped(hintAmount, 1);
    completion.giftAwarded = true;
  }
  packLastCompletedLevel.SetCompleted(level.PackId(), index);
  auto& statuses = StatusesOf(level.PackId());
  const auto known = std::ranges::find(statuses, index, &std::pair<int, int>::first);
  if (known == statuses.end()) {
    statuses.emplace_back(index, kStarred);
  } else {
    known->second = kStarred;
  }
  // The finished record must go, or the next start could resume it.
  DropSave(level.Id());
  // Tells the level's place in the pack, not that the other levels are done.
  completion.isLastLevel = index == levelCount - 1;
  completion.previousCount = last + 1;
  return completion;
}

}  // namespace zen::dot_connect
