#include "shell/storage/zentile_simple_storage.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/system/files.h"

namespace zen {

std::optional<FilePath> ZentileSimpleStorage::FilePathForKey(std::string_view key, Prefix prefix) const {
  return files_.FilePathForKey(prefix == Prefix::Use ? Prefixed(key) : std::string(key));
}

bool ZentileSimpleStorage::TryDelete(std::string_view key) const {
  return Attempt(key, [&] { Delete(key); });
}

std::string ZentileSimpleStorage::Prefixed(std::string_view key) const {
  // An absolute key stays absolute, and so is refused.
  return (FilePath(prefix_) / key).generic_string();
}

void ZentileSimpleStorage::Read(std::string_view key, const std::function<void(const Json&)>& read,
                                Damage damage) const {
  for (const Prefix prefix : {Prefix::Use, Prefix::Ignore}) {
    const auto file = FilePathForKey(key, prefix);
    if (!file) return;
    try {
      if (Slot<Files>().Exists(*file)) return read(ParseJson(Slot<Files>().Read(*file)));
    } catch (const std::exception& error) {
      // The caller's default stands; an older file of the same key is no substitute for a damaged one.
      if (damage == Damage::Log) Log::Warning("Could not read \"{}\", so it counts as absent: {}", key, error.what());
      return;
    }
  }
}

bool ZentileSimpleStorage::Attempt(std::string_view key, const std::function<void()>& change) const {
  std::exception_ptr error;
  try {
    change();
  } catch (const std::exception&) {
    error = std::current_exception();
  }
  return NoteAttempt(key, Prefixed(key), error);
}

bool ZentileSimpleStorage::NoteAttempt(std::string_view key, const std::string& prefixed,
                                       const std::exception_ptr& error) const {
  // A save that the disk refuses is tried again at every move, and one line tells as much as a thousand.
  if (!error) {
    refusedKeys_.erase(prefixed);
    return true;
  }
  if (refusedKeys_.insert(prefixed).second) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& thrown) {
      Log::Error("Could not store \"{}\": {}", key, thrown.what());
    }
  }
  return false;
}

bool ZentileSimpleStorage::IsStale(DateTime savedAt, Ticks cacheDuration) {
  const DateTime::Span age = DateTime::UtcNow() - savedAt;
  // A save from far in the future tells of a clock that was set back.
  const DateTime::Span mostAhead = DateTime::Span(cacheDuration) + std::chrono::days{1};
  const bool leavesCalendar = mostAhead > savedAt - DateTime::Min() || cacheDuration > DateTime::Max() - savedAt;
  return leavesCalendar || age > cacheDuration || -age > mostAhead;
}

void ZentileSimpleStorage::ReportFailedFetch(const std::exception& error) {
  Log::Error("Exception when fetching {}", error.what());
}

}  // namespace zen
