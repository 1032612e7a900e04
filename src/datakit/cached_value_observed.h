#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "datakit/precaching_server_data.h"
#include "datakit/stored_type_name.h"
#include "datakit/ui_helpers.h"
#include "datakit/value_observed.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace zen {

/// The file names of a stored observable: its key, and the older keys to recover a file from when the key has none
/// (none at all: no recovery).
struct StoredKeys {
  std::string key;
  std::optional<std::vector<std::string>> variants;
};

/// What a stored observable record offers to those who change it.
template <class T>
class ICachedValueObserved {
 public:
  using Held = std::shared_ptr<T>;

  virtual Signal<const Held&>& OnChange() = 0;
  virtual const Held& Value() const = 0;
  virtual bool UsingNewerCheking() const = 0;
  virtual bool SetValue(Held value, std::optional<bool> newerChecking = std::nullopt) = 0;
  virtual void Save(Held value) = 0;

 protected:
  ~ICachedValueObserved() = default;
};

/// An observable record that stores itself in the open game's file store under the suffix and the record's short
/// name ("user_UserData"). It is read once, here; every store then writes the whole file.
template <class T>
class CachedValueObserved : public ValueObserved<std::shared_ptr<T>>, public ICachedValueObserved<T> {
 public:
  using Held = std::shared_ptr<T>;

  CachedValueObserved(Held defaultValue, std::string suffix, bool usingNewerChecking)
      : CachedValueObserved(std::move(defaultValue), std::move(suffix), usingNewerChecking, DefaultKeys) {}

  /// The key as a file of the store names it.
  const std::string& Key() const { return keys_.key; }
  const std::optional<std::vector<std::string>>& KeyVariants() const { return keys_.variants; }
  const std::string& Suffix() const { return suffix_; }

  Signal<const Held&>& OnChange() final { return ValueObserved<Held>::OnChange(); }
  const Held& Value() const final { return ValueObserved<Held>::Value(); }
  bool UsingNewerCheking() const final { return usingNewerCheking_; }

  /// Stores the value and returns true, unless newer-checking (by default the holder's own) finds it equal in JSON to
  /// the present one. The events fire only for another record; one edited in place is stored silently.
  bool SetValue(Held value, std::optional<bool> newerChecking = std::nullopt) final {
    const bool checking = newerChecking.value_or(UsingNewerCheking());
    if (checking && Value() && !UIHelpers::IsSerializedNewerValue(Value(), value) &&
        !PrecachingServerData::IsCachingActive()) {
      return false;
    }
    Save(std::move(value));
    return true;
  }

  /// Writes the value, or the present one when it is null, and then makes it the value. A refusal of the disk is
  /// logged.
  void Save(Held value) final {
    if (!value) value = Value();
    PrecachingServerData::Save(Key(), value);
    ValueObserved<Held>::SetValue(std::move(value));
  }

  static StoredKeys DefaultKeys(const std::string& suffix) {
    return {suffix + "_" + StoredShortName<T>(), std::vector{suffix + "_" + StoredKeyName(StoredFullName<T>())}};
  }

 protected:
  /// For a holder with keys of its own: `keysOf` gives them for the suffix, before the file is read.
  CachedValueObserved(Held defaultValue, std::string suffix, bool usingNewerChecking,
                      const std::function<StoredKeys(const std::string&)>& keysOf)
      : ValueObserved<Held>(std::move(defaultValue)),
        usingNewerCheking_(usingNewerChecking),
        suffix_(std::move(suffix)),
        keys_(keysOf(suffix_)) {
    if (Held stored = PrecachingServerData::Load<Held>(Key())) {
      ValueObserved<Held>::SetValue(std::move(stored));
    } else if (keys_.variants) {
      for (const std::string& variant : *keys_.variants) {
        if (Recover(variant)) break;
      }
    }
  }

 private:
  bool Recover(const std::string& variant) {
    Held stored = PrecachingServerData::Load<Held>(variant);
    if (!stored) return false;
    Log::Info(">> FallBack RECOVER KEY: {}\n          from: {}", Key(), variant);
    // The old file stays until a recovery succeeds.
    if (PrecachingServerData::SaveNow(Key(), stored)) {
      ZentileSimpleStorage::Instance().TryDelete(variant);
    } else {
      Log::Error("Could not move \"{}\" to \"{}\"", variant, Key());
    }
    ValueObserved<Held>::SetValue(std::move(stored));
    return true;
  }

  bool usingNewerCheking_;
  std::string suffix_;
  StoredKeys keys_;
};

/// Edits a stored record: with newer-checking a copy, which is stored, with its events, only when its JSON differs;
/// without, the record itself, which is stored without events. What the edit throws passes on, and nothing is stored.
namespace CachedValueObservedStatic {

template <class T, class Change>
bool ChangeValue(ICachedValueObserved<T>& observed, Change&& change, std::optional<bool> newerChecking = std::nullopt) {
  const bool checking = newerChecking.value_or(observed.UsingNewerCheking());
  std::shared_ptr<T> value = observed.Value();
  if (!value) throw MissingObjectError("There is no stored value to change");
  if (checking) value = UIHelpers::CloneSerializedValues(value);
  change(*value);
  return observed.SetValue(std::move(value), newerChecking);
}

}  // namespace CachedValueObservedStatic
}  // namespace zen
