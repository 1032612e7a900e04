#include "engine/system/preferences.h"

#include <utility>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/system/data_folder.h"

namespace zen {
namespace {

constexpr Seconds kFlushDelay = 1s;

}  // namespace

Preferences::Preferences() : files_(Slot<Files>()), path_(Slot<DataFolder>().Path() / kFileName) {
  try {
    if (files_.Exists(path_)) Load();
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
  if (const PreferenceValue* old = Find(key); old && *old == value) return;
  NoteChange(key);
  values_.insert_or_assign(std::string(key), std::move(value));
}

void Preferences::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  NoteChange(key);
  values_.erase(found);
}

void Preferences::DeleteAll() {
  for (const auto& [key, value] : std::exchange(values_, {})) NoteChange(key);
}

void Preferences::Flush() {
  flushDue_.reset();
  if (changed_.empty() || unreadable_) return;
  try {
    WriteChanges();
    changed_.clear();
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
    database_.emplace(files_, path_).ReadInto(values_);
  } catch (const DamagedDatabase& damage) {
    ReplaceDamagedStore(damage);
  }
}

void Preferences::NoteChange(std::string_view key) {
  changed_.emplace(key);
  if (!flushDue_) flushDue_ = Slot<Clock>().RealTime() + kFlushDelay;
}

void Preferences::FlushWhenDue() {
  if (flushDue_ && Slot<Clock>().RealTime() >= *flushDue_) Flush();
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
  for (const auto& [key, value] : values_) NoteChange(key);
  PreferenceDatabase::SetAside(files_, path_);
  Log::Error("The preferences were damaged ({}) and have been set aside; {} values were saved from them", damage.what(),
             values_.size());
}

}  // namespace zen
