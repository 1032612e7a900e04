/*
 * Gathers the members of the registered saveables into one JSON document and keeps it either in
 * the file store or as a file under the data folder, as the policy says. The stored document is
 * read once, and its members seed the last known entries, from which a save fills whatever the
 * live saveables do not supply. Writes report back by number, and a refused one leads the late
 * update to save again.
 */
#include "games/levelpack/kit/save_manager.h"

#include "engine/core/log.h"
#include "engine/system/data_folder.h"
#include "engine/system/file_writer.h"
#include "games/levelpack/kit/kit_json.h"
#include "shell/storage/zentile_simple_storage.h"

namespace zen::levelpack {

const Json* SaveManager::LoadSave(const std::string& saveId) {
  // Marked before the read, so a missing or broken save is not read again at each call. The
  // pointer returned leads into the document as first read: if "a" was stored as 1 and saved since
  // as 2, this still gives 1.
  if (!loaded_) {
    loaded_ = true;
    if (const auto text = ReadStored()) loadedSave_ = ReadJsonDocument(*text, "The saved game");
    if (loadedSave_ && loadedSave_->is_object()) {
      for (const auto& [id, entry] : loadedSave_->items()) lastEntries_.emplace(id, entry);
    }
  }
  return loadedSave_ ? FindMember(*loadedSave_, saveId) : nullptr;
}

void SaveManager::Save() {
  // What is stored and nobody has asked for yet is carried over, not lost.
  if (!loaded_) LoadSave(std::string());
  Json document = Json::object();
  for (const Ref<ISaveable>& saveable : saveables_) {
    try {
      ISaveable& live = *saveable;
      // The right side is evaluated first, so a `Save` that throws leaves the earlier entry
      // untouched and makes no empty one.
      lastEntries_[live.SaveId()] = live.Save();
      document[live.SaveId()] = lastEntries_[live.SaveId()];
    } catch (const std::exception& error) {
      // A saveable that is gone or fails keeps the member it had, and the others are saved all the same.
      Log::Error("A saved entry is kept as it was: {}", error.what());
    }
  }
  // With "a" and "b" stored and only "a" registered, the document gets a fresh "a" and the old
  // "b".
  for (const auto& [id, entry] : lastEntries_) {
    if (!document.contains(id)) document[id] = entry;
  }
  Store(ConvertToJsonString(document));
}

FilePath SaveManager::SaveFilePath() const {
  // Dropping the root keeps a name such as "/save.json" under the data folder, since joining an
  // absolute path would replace the folder.
  return Slot<DataFolder>().Path() / FilePath(policy_.saveName).relative_path();
}

void SaveManager::OnStart() {
  if (policy_.logsSavePath) Log::Info("Save file path: {}", SaveFilePath().string());
}

void SaveManager::OnAppPause(bool paused) {
  if (paused) Save();
}

void SaveManager::OnDestroy() { Save(); }

std::optional<std::string> SaveManager::ReadStored() const {
  if (policy_.saveStore == KitPolicy::SaveStore::FileStore) {
    auto text = ZentileSimpleStorage::Instance().LoadLogged<std::optional<std::string>>(policy_.saveName);
    if (text && text->empty()) return std::nullopt;
    return text;
  }
  try {
    const FilePath file = SaveFilePath();
    if (Slot<Files>().Exists(file)) return Slot<Files>().Read(file);
  } catch (const std::exception& error) {
    Log::Warning("The saved game cannot be read, so it counts as absent: {}", error.what());
  }
  return std::nullopt;
}

void SaveManager::Store(const std::string& text) {
  retry_.Started();
  const Ref<SaveManager> self(*this);
  // If write 2 is asked for before write 1 has answered, the answer to 1 no longer matches and is
  // ignored.
  const int number = ++lastWrite_;
  if (policy_.saveStore == KitPolicy::SaveStore::FileStore) {
    ZentileSimpleStorage::Instance().TrySaveLater(policy_.saveName, text, [self, number](bool stored) {
      if (self) self->NoteWrite(number, stored);
    });
    return;
  }
  const auto told = [self, number](const std::exception_ptr& error) {
    // One line tells of a disk that keeps refusing.
    if (error && (!self || self->retry_.Refusals() == 0)) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& thrown) {
        Log::Error("Could not store the saved game, so the last one stands: {}", thrown.what());
      }
    }
    if (self) self->NoteWrite(number, !error);
  };
  try {
    Slot<FileWriter>().Replace(SaveFilePath(), text, told);
  } catch (const std::exception&) {
    // A failure thrown at the call itself takes the same route as one reported later, so it too is
    // retried.
    told(std::current_exception());
  }
}

void SaveManager::NoteWrite(int number, bool stored) {
  if (number != lastWrite_) return;
  if (stored) {
    retry_.Landed();
  } else {
    retry_.Refused(Slot<Clock>().RealTime());
  }
}

void SaveManager::OnLateUpdate() {
  // The document is gathered afresh, so a retry stores the present state and not the text that was
  // refused.
  if (retry_.IsDue(Slot<Clock>().RealTime())) Save();
}

}  // namespace zen::levelpack
