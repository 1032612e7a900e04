/*
 * Serves preferences from a map in memory and writes the changed keys to the store about a second
 * later. Set and the deletes go through NoteChange, which records the key and sets a due time;
 * FlushWhenDue, run at LateUpdate, calls Flush when it has come. A store held by another program
 * at the start is asked again later, and what it holds is then merged by Adopt. A damaged one is
 * set aside and rebuilt from the values in memory.
 */
#include "engine/system/preferences.h"

#include <utility>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/system/data_folder.h"

namespace zen {
namespace {

constexpr Seconds kFlushDelay = 1s;
/// How long the start waits for another program that holds the store, and how often it is asked again after that.
constexpr std::chrono::milliseconds kPatienceAtStart{250};
constexpr Seconds kReadRetryDelay = 1s;

}  // namespace

Preferences::Preferences() : files_(Slot<Files>()), path_(Slot<DataFolder>().Path() / kFileName) {
  try {
    if (files_.Exists(path_)) Load();
  } catch (const BusyDatabase& error) {
    // What this run makes of the defaults must not replace what is in the store, and it is read when it is free.
    database_.reset();
    readRetryDue_ = Slot<Clock>().RealTime() + kReadRetryDelay;
    Log::Error("The preferences are held by another program ({}); they will be read once it lets them go",
               error.what());
  } catch (const std::exception& error) {
    // The store may well be sound, and what this run makes of the defaults must not replace what is in it.
    unreadable_ = true;
    database_.reset();
    Log::Error("Cannot read the preferences ({}); this run's changes to them will not be kept", error.what());
  }
  auto& loop = Slot<FrameLoop>();
  loop.At(Phase::LateUpdate).Connect(*this, &Preferences::FlushWhenDue);
  loop.Suspending.Connect(*this, &Preferences::FlushAndSync);
}

// Closing the database waits for the disk.
Preferences::~Preferences() { Flush(); }

const PreferenceValue* Preferences::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
  // Variants are equal only when they hold the same type, so int 1 over float 1 counts as a
  // change.
  if (const PreferenceValue* old = Find(key); old && *old == value) return;
  NoteChange(key);
  values_.insert_or_assign(std::string(key), std::move(value));
}

void Preferences::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  // Noted before the erase, since `key` may be a view of the map's own key.
  NoteChange(key);
  values_.erase(found);
}

void Preferences::DeleteAll() {
  // The noted keys have no value any more, which PreferenceDatabase::Write takes as a deletion.
  for (const auto& [key, value] : std::exchange(values_, {})) NoteChange(key);
}

void Preferences::Flush() {
  flushDue_.reset();
  // While the store is unread, the keys stay in `changed_` for a later flush.
  if (changed_.empty() || IsUnread()) return;
  try {
    WriteChanges();
    changed_.clear();
    // WriteChanges may have set it again, through ReplaceDamagedStore and NoteChange.
    flushDue_.reset();
    failureLogged_ = false;
  } catch (const std::exception& error) {
    flushDue_ = Slot<Clock>().RealTime() + kFlushDelay;
    if (!std::exchange(failureLogged_, true)) {
      Log::Error("Cannot write the preferences ({}); will keep trying", error.what());
    }
  }
}

void Preferences::Load() {
  try {
    database_.emplace(files_, path_, kPatienceAtStart).ReadInto(values_);
  } catch (const DamagedDatabase& damage) {
    ReplaceDamagedStore(damage);
  }
}

void Preferences::RetryRead() {
  readRetryDue_.reset();
  // A map apart, so that a read cut short by a busy store leaves `values_` alone.
  PreferenceMap stored;
  try {
    database_.emplace(files_, path_).ReadInto(stored);
  } catch (const BusyDatabase&) {
    database_.reset();
    readRetryDue_ = Slot<Clock>().RealTime() + kReadRetryDelay;
    return;
  } catch (const DamagedDatabase& damage) {
    // Adopted first, so that the values saved from the damaged store go into the new one.
    Adopt(std::move(stored));
    return ReplaceDamagedStore(damage);
  } catch (const std::exception& error) {
    unreadable_ = true;
    database_.reset();
    return Log::Error("Cannot read the preferences ({}); this run's changes to them will not be kept", error.what());
  }
  Log::Info("The preferences are free again, and {} values have been read", stored.size());
  Adopt(std::move(stored));
  // Flush drops the due time even when it writes nothing, so changes made before the read may need
  // a new one.
  if (!changed_.empty() && !flushDue_) flushDue_ = Slot<Clock>().RealTime() + kFlushDelay;
}

void Preferences::Adopt(PreferenceMap stored) {
  // This run began from the defaults, so what was stored before it counts for more.
  for (auto& [key, value] : stored) {
    // With volume 3 in the store, a 5 set in this run gives way to it and is not written; keys the
    // store lacks stay changed.
    changed_.erase(key);
    values_.insert_or_assign(key, std::move(value));
  }
}

void Preferences::NoteChange(std::string_view key) {
  changed_.emplace(key);
  // The first change sets the time and later ones do not move it: changes at 10.0 and 10.6 are
  // both due at 11.0.
  if (!flushDue_) flushDue_ = Slot<Clock>().RealTime() + kFlushDelay;
}

void Preferences::FlushWhenDue() {
  const Seconds now = Slot<Clock>().RealTime();
  if (readRetryDue_ && now >= *readRetryDue_) RetryRead();
  if (flushDue_ && now >= *flushDue_) Flush();
}

void Preferences::FlushAndSync() {
  Flush();
  try {
    if (database_) database_->Sync();
  } catch (const std::exception& error) {
    Log::Error("Cannot flush the preferences to the disk ({})", error.what());
  }
}

void Preferences::WriteChanges() {
  const auto write = [this] {
    if (!database_) database_.emplace(files_, path_);
    database_->Write(changed_, values_);
  };
  try {
    write();
  } catch (const DamagedDatabase& damage) {
    ReplaceDamagedStore(damage);
    write();
  }
}

void Preferences::ReplaceDamagedStore(const DamagedDatabase& damage) {
  database_.reset();
  // The new store starts empty, so it needs all the values and not just the changed ones.
  for (const auto& [key, value] : values_) NoteChange(key);
  PreferenceDatabase::SetAside(files_, path_);
  Log::Error("The preferences were damaged ({}) and have been set aside; {} values were saved from them", damage.what(),
             values_.size());
}

}  // namespace zen
