#include "shell/storage/zentile_simple_storage.h"

#include "engine/core/frame_loop.h"
#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/system/files.h"

namespace zen {

ZentileSimpleStorage::ZentileSimpleStorage() {
  auto& loop = Slot<FrameLoop>();
  loop.At(Phase::LateUpdate).Connect(*this, [this] { RetryOwed(Retry::WhenDue); });
  // In the background the app may be ended without a word, and the writer writes at once.
  loop.PauseChanged.Connect(*this, [this](bool paused) {
    if (paused) RetryOwed(Retry::Now);
  });
}

std::optional<FilePath> ZentileSimpleStorage::FilePathForKey(std::string_view key, Prefix prefix) const {
  return files_.FilePathForKey(prefix == Prefix::Use ? Prefixed(key) : std::string(key));
}

void ZentileSimpleStorage::Delete(std::string_view key) const {
  const std::string prefixed = Prefixed(key);
  owed_.erase(prefixed);
  files_.Delete(prefixed);
}

bool ZentileSimpleStorage::TryDelete(std::string_view key) const {
  return Attempt(key, [&] { Delete(key); });
}

void ZentileSimpleStorage::DeleteAll() const {
  owed_.clear();
  files_.DeleteAll();
}

void ZentileSimpleStorage::Owe(std::string key, Json value, std::function<void()> landed) const {
  const std::string prefixed = Prefixed(key);
  Owed& owed = owed_[prefixed];
  owed.key = std::move(key);
  owed.value = std::move(value);
  if (landed) owed.landed.push_back(std::move(landed));
  WriteOwed(prefixed);
}

void ZentileSimpleStorage::WriteOwed(const std::string& prefixed) const {
  Owed& owed = owed_.at(prefixed);
  owed.retry.Started();
  const int write = ++owed.write;
  // A writer that writes at once, in the background, tells before this returns, and may end the entry.
  SaveLaterAs(owed.key, prefixed, Json(owed.value),
              [prefixed, write](bool stored) { Instance().NoteOwed(prefixed, write, stored); });
}

void ZentileSimpleStorage::NoteOwed(const std::string& prefixed, int write, bool stored) const {
  const auto found = owed_.find(prefixed);
  if (found == owed_.end() || found->second.write != write) return;
  Owed& owed = found->second;
  if (!stored) {
    owed.retry.Refused(Slot<Clock>().RealTime());
    return;
  }
  const std::vector<std::function<void()>> landed = std::move(owed.landed);
  owed_.erase(found);
  for (const auto& each : landed) Guarded(each);
}

void ZentileSimpleStorage::RetryOwed(Retry retry) const {
  if (owed_.empty()) return;
  const Seconds now = Slot<Clock>().RealTime();
  std::vector<std::string> due;
  for (const auto& [prefixed, owed] : owed_) {
    if (retry == Retry::Now ? owed.retry.IsOwed() : owed.retry.IsDue(now)) due.push_back(prefixed);
  }
  for (const std::string& prefixed : due) WriteOwed(prefixed);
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
