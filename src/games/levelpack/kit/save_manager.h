#pragma once

#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/json.h"
#include "engine/system/files.h"
#include "engine/system/write_retry.h"
#include "games/levelpack/kit/kit_policy.h"
#include "games/levelpack/kit/singleton_component.h"

namespace zen::levelpack {

/// What keeps state in the save document: one member, named by `SaveId`.
class ISaveable {
 public:
  virtual ~ISaveable() = default;
  virtual std::string SaveId() const = 0;
  /// The member's object, made afresh at each call.
  virtual Json Save() = 0;
};

/// Keeps the game's saved state as one JSON document of a member for each registered saveable, in the order they
/// registered. It is read once, at the first `LoadSave`, and written at every pause, at the end of the scene and
/// whenever a game asks, each time whole and atomically. A save that the disk refuses stays owed, and is made again as
/// `WriteRetry` has it, so that a won level is not left to the next move that happens to save.
class SaveManager : public SingletonComponent<SaveManager> {
 public:
  explicit SaveManager(const KitPolicy& policy) : policy_(policy) {}

  /// From the saveable's creation step, before its `LoadSave`.
  template <class T>
    requires std::derived_from<T, ISaveable> && std::derived_from<T, Object>
  void Register(T& saveable) {
    saveables_.push_back(Ref<ISaveable>(saveable, saveable));
  }

  /// The saveable's member as the document stood when first read; null when there is none.
  const Json* LoadSave(const ISaveable& saveable) { return LoadSave(saveable.SaveId()); }
  const Json* LoadSave(const std::string& saveId);

  void Save();

  /// The file that holds the document, for a game that keeps it outside the file store.
  FilePath SaveFilePath() const;

 protected:
  void OnStart() override;
  void OnLateUpdate() override;
  void OnAppPause(bool paused) override;
  void OnDestroy() override;

 private:
  std::optional<std::string> ReadStored() const;
  void Store(const std::string& text);
  /// How the write of that number went. Only the last one asked for counts: it holds everything before it.
  void NoteWrite(int number, bool stored);

  const KitPolicy& policy_;
  std::vector<Ref<ISaveable>> saveables_;
  bool loaded_ = false;
  std::optional<Json> loadedSave_;
  /// The last member written for each id, which stands for a saveable that is gone or fails.
  std::map<std::string, Json> lastEntries_;
  int lastWrite_ = 0;
  WriteRetry retry_;
};

}  // namespace zen::levelpack
