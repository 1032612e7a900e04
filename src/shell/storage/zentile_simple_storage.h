#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/clock.h"
#include "engine/core/json.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/task.h"
#include "engine/system/write_retry.h"
#include "platform/storage/simple_storage.h"

namespace zen {

/// The files of the open game: one JSON file to a key, in a folder of the game's name. A "/" in a key makes a folder.
/// A slot.
class ZentileSimpleStorage : public Object {
 public:
  template <class T>
  using Wrapper = SimpleStorage::Wrapper<T>;

  enum class Prefix { Use, Ignore };

  template <class T>
  struct Fetched {
    /// What was stored, however old.
    std::optional<T> value;
    /// Ends when the file has been refreshed for the next call, if it had to be.
    Task<> fetchTask;
  };

  static ZentileSimpleStorage& Instance() { return Slot<ZentileSimpleStorage>(); }
  static std::string GetGameKey() { return "ZentileSimpleStorage"; }

  ZentileSimpleStorage();

  /// Empty in the lobby.
  void SetPrefix(std::string prefix) { prefix_ = std::move(prefix); }
  const FilePath& SavePath() const { return files_.SavePath(); }
  /// None for a key that would lead out of the store.
  std::optional<FilePath> FilePathForKey(std::string_view key, Prefix prefix = Prefix::Use) const;

  /// Throws when the disk refuses; the file then stays as it was.
  void Save(std::string_view key, const auto& value) const { files_.Save(Prefixed(key), value); }
  /// For a save in the midst of play, which must go on whatever the disk does. A failure is logged, once until the key
  /// is stored again.
  bool TrySave(std::string_view key, const auto& value) const {
    return Attempt(key, [&] { Save(key, value); });
  }
  /// The same, for a save at every move: only the making of the bytes is done here, and the disk's part on a job after
  /// this frame. Whatever reads or removes the file waits for it; a failure is logged when it is known, and `told`,
  /// if given, is told then whether the file was stored.
  void TrySaveLater(std::string_view key, const auto& value, std::function<void(bool stored)> told = {}) const {
    SaveLaterAs(std::string(key), Prefixed(key), value, std::move(told));
  }
  /// The same, for a record that changes seldom, such as a game's figures or settings, whose next change may be far
  /// off: a write that the disk refuses stays owed, and is made again as `WriteRetry` has it until it lands, unless a
  /// later save or a deletion of the key comes first. `landed`, if given, is called once this value, or a later one of
  /// the key, is stored.
  void SaveLaterUntilStored(std::string_view key, const auto& value, std::function<void()> landed = {}) const {
    Owe(std::string(key), ToJson(value), std::move(landed));
  }

  /// Without a file in the game's folder it takes the one of that key beside the folders. It never fails: whatever
  /// cannot be read gives the default.
  template <class T>
  T Load(std::string_view key, T defaultValue = {}) const {
    return InternalLoad(key, std::move(defaultValue)).value;
  }

  /// The same, but a file that is there and cannot be read as a T is logged.
  template <class T>
  T LoadLogged(std::string_view key, T defaultValue = {}) const {
    return InternalLoad(key, std::move(defaultValue), Damage::Log).value;
  }

  enum class Damage { Ignore, Log };

  template <class T>
  Wrapper<T> InternalLoad(std::string_view key, T defaultValue, Damage damage = Damage::Ignore) const {
    Wrapper<T> wrapper{std::move(defaultValue)};
    Read(key, [&](const Json& json) { wrapper = FromJson<Wrapper<T>>(json); }, damage);
    return wrapper;
  }

  /// Refreshes the file from `fetch` when it has no value, or one that is older than `cacheDuration`.
  template <class T>
  Fetched<T> LoadWithFetch(const std::string& key, std::function<Task<T>()> fetch, Ticks cacheDuration) const {
    auto stored = InternalLoad<std::optional<T>>(key, std::nullopt);
    if (stored.value && !IsStale(stored.savedAt, cacheDuration)) return {std::move(stored.value), {}};
    return {std::move(stored.value), Refresh(Prefixed(key), std::move(fetch))};
  }

  /// Only the file in the game's folder, and whatever write of it is owed. Throws when the disk refuses.
  void Delete(std::string_view key) const;
  bool TryDelete(std::string_view key) const;
  /// The files of every game.
  void DeleteAll() const;

 private:
  /// A write that the disk refused, or that is under way after one.
  struct Owed {
    /// As the game named it, for the log.
    std::string key;
    Json value;
    std::vector<std::function<void()>> landed;
    /// The last write asked for, which alone counts: it holds everything before it.
    int write = 0;
    WriteRetry retry;
  };

  enum class Retry { WhenDue, Now };

  // The key is prefixed when the save is asked for, and a later game does not change where it goes.
  void SaveLaterAs(std::string key, std::string prefixed, const auto& value, std::function<void(bool)> told) const {
    const auto note = [key, prefixed, told](const std::exception_ptr& error) {
      const bool stored = Instance().NoteAttempt(key, prefixed, error);
      if (told) told(stored);
    };
    try {
      files_.SaveLater(prefixed, value, note);
    } catch (const std::exception&) {
      note(std::current_exception());
    }
  }

  void Owe(std::string key, Json value, std::function<void()> landed) const;
  void WriteOwed(const std::string& prefixed) const;
  void NoteOwed(const std::string& prefixed, int write, bool stored) const;
  void RetryOwed(Retry retry) const;

  // The key is prefixed before the wait, which may outlast the game.
  template <class T>
  static Task<> Refresh(std::string prefixedKey, std::function<Task<T>()> fetch) {
    try {
      const T value = co_await fetch();
      Instance().files_.Save(prefixedKey, value);
    } catch (const std::exception& error) {
      ReportFailedFetch(error);
    }
  }

  static void ReportFailedFetch(const std::exception& error);
  static bool IsStale(DateTime savedAt, Ticks cacheDuration);
  bool Attempt(std::string_view key, const std::function<void()>& change) const;
  bool NoteAttempt(std::string_view key, const std::string& prefixed, const std::exception_ptr& error) const;
  std::string Prefixed(std::string_view key) const;
  void Read(std::string_view key, const std::function<void(const Json&)>& read, Damage damage) const;

  SimpleStorage files_{GetGameKey()};
  std::string prefix_;
  /// Prefixed, of the last attempts that failed.
  mutable std::set<std::string, std::less<>> refusedKeys_;
  /// By prefixed key.
  mutable std::map<std::string, Owed, std::less<>> owed_;
};

}  // namespace zen
