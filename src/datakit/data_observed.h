#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "datakit/cached_value_observed.h"

namespace zen {

/// A stored observable record refreshed from an asynchronous source.
template <class T>
class DataObserved : public CachedValueObserved<T> {
 public:
  using Held = std::shared_ptr<T>;
  using Function = std::function<Task<Held>()>;

  DataObserved(Function function, Held value, std::string suffix)
      : CachedValueObserved<T>(std::move(value), std::move(suffix), false), function_(std::move(function)) {}
  ~DataObserved() override { Object::Expire(); }

  /// The last fetch gave a record.
  bool HasUpdatedValue() const { return hasUpdatedValue_; }

  /// Fetches unless a fetch has already given a record, or `hardRefresh`; stores what comes. True when it has a
  /// fetched record.
  Task<bool> CheckAndRefresh(bool hardRefresh) {
    if (hasUpdatedValue_ && !hardRefresh) co_return true;
    Held fetched = co_await function_();
    hasUpdatedValue_ = fetched != nullptr;
    if (fetched) this->SetValue(std::move(fetched));
    co_return hasUpdatedValue_;
  }

 protected:
  void SetHasUpdatedValue(bool updated) { hasUpdatedValue_ = updated; }

 private:
  Function function_;
  bool hasUpdatedValue_ = false;
};

template <class T>
class SettingsObserved : public DataObserved<T> {
 public:
  SettingsObserved(std::shared_ptr<T> value, typename DataObserved<T>::Function function)
      : DataObserved<T>(std::move(function), std::move(value), "settings") {}
};

}  // namespace zen
