#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "datakit/cached_value_observed.h"
#include "datakit/process_task_indicator.h"

namespace zen {

/// A stored observable record that is refreshed from a source, under the bare suffix. It takes over a file that
/// lies under either older key, the full name or the short one.
template <class T>
class DataHolder : public CachedValueObserved<T> {
 public:
  using Held = std::shared_ptr<T>;

  explicit DataHolder(std::string suffix) : CachedValueObserved<T>(nullptr, std::move(suffix), false, KeysOf) {}
  ~DataHolder() override { Object::Expire(); }

  /// Joins the refresh under way, or starts one.
  virtual Task<> RefreshData() { co_await refreshTask_.Run(); }

 protected:
  /// The record from the source, or null to keep the present one (which is written again).
  virtual Task<Held> Getter() = 0;

 private:
  static StoredKeys KeysOf(const std::string& suffix) {
    StoredKeys keys = CachedValueObserved<T>::DefaultKeys(suffix);
    std::vector<std::string> variants = keys.variants.value_or(std::vector<std::string>{});
    variants.push_back(keys.key);
    return {suffix, std::move(variants)};
  }

  Task<bool> Refresh() {
    Held fetched = co_await Getter();
    co_return this->SetValue(std::move(fetched));
  }

  ProcessTaskIndicator<bool> refreshTask_{[this] { return Refresh(); }};
};

}  // namespace zen
