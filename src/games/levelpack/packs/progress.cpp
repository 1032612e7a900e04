/*
 * Keeps one number per pack, the highest completed level index, and derives completion, locks and
 * counts from it. This relies on levels being completed in order, as everything up to that index
 * counts as done. Loading feeds each saved entry through `SetCompleted`, so the rule that the
 * index only rises holds for saved data too.
 */
#include "games/levelpack/packs/progress.h"

#include <algorithm>

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace zen::levelpack {
namespace {

struct SavedEntry {
  std::string packId;
  int lastCompleted = 0;

  void Fields(auto& field) {
    field.Required("pack_id", packId);
    field.Required("last_completed_level", lastCompleted);
  }
};

}  // namespace

// The pointer leads into `entries_`, so it must not be kept across a `SetCompleted` that may add
// an entry.
const PackProgress::Entry* PackProgress::Find(std::string_view packId) const {
  const auto found = std::ranges::find(entries_, packId, &Entry::packId);
  return found == entries_.end() ? nullptr : &*found;
}

std::optional<int> PackProgress::LastCompleted(std::string_view packId) const {
  const Entry* entry = Find(packId);
  return entry ? std::optional(entry->lastCompleted) : std::nullopt;
}

void PackProgress::SetCompleted(std::string_view packId, int index) {
  if (const auto found = std::ranges::find(entries_, packId, &Entry::packId); found != entries_.end()) {
    found->lastCompleted = std::max(found->lastCompleted, index);
  } else {
    entries_.push_back({std::string(packId), index});
  }
}

bool PackProgress::IsLevelCompleted(std::string_view packId, int index) const {
  const std::optional<int> last = LastCompleted(packId);
  return last && *last >= index;
}

bool PackProgress::IsLevelLocked(std::string_view packId, int index) const {
  if (index <= 0) return false;
  const std::optional<int> last = LastCompleted(packId);
  // With a last index of 2, level 3 is open (2 + 1 < 3 is false) and level 4 is locked; without an
  // entry, every index above 0 is locked.
  return !last || *last + 1 < index;
}

int PackProgress::NumCompleted(std::string_view packId) const {
  const std::optional<int> last = LastCompleted(packId);
  return last ? *last + 1 : 0;
}

Json PackProgress::Save() const {
  Json saved = Json::array();
  for (const Entry& entry : entries_) saved.push_back(ToJson(SavedEntry{entry.packId, entry.lastCompleted}));
  return saved;
}

PackProgress PackProgress::Load(const Json& lastCompleted) {
  PackProgress progress;
  if (lastCompleted.is_null()) return progress;
  if (!lastCompleted.is_array()) {
    Log::Error("[GameManager] The last completed levels are not a list: {}", lastCompleted.dump());
    return progress;
  }
  for (const Json& written : lastCompleted) {
    try {
      const auto entry = FromJson<SavedEntry>(written);
      // Thrown as a `JsonError` so that the handler below skips just this entry and the loop goes
      // on.
      if (entry.lastCompleted < 0) throw JsonError("a level index below 0");
      // If a pack is listed twice, the higher index wins.
      progress.SetCompleted(entry.packId, entry.lastCompleted);
    } catch (const JsonError& error) {
      Log::Error("[GameManager] Passing over a last completed level that does not read: {}", error.what());
    }
  }
  return progress;
}

}  // namespace zen::levelpack
