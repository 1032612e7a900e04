#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "datakit/cached_value.h"
#include "datakit/data_holder.h"

namespace zen {

/// What a record that a server keeps in step offers: whether it holds changes that the server does not know yet, and
/// its update time, in a unit of its own that is only compared.
template <class T>
concept IDataSelfUpdatable = requires(const T& record) {
  { record.IsUpdated() } -> std::convertible_to<bool>;
  { record.TimeUpdated() } -> std::convertible_to<std::int64_t>;
};

/// The stored unit of a synchronised holder: the record and the time of its local version.
template <IDataSelfUpdatable T>
struct DataWithTime {
  static std::string StoredName() { return "Zen.DataWithTime_" + StoredFullName<T>(); }

  std::int64_t Timestamp = 0;
  std::shared_ptr<T> Data;

  void Fields(auto& field) {
    field("Timestamp", Timestamp);
    field("Data", Data);
  }
};

template <class T>
struct StoredType<DataWithTime<T>> {
  static std::string FullName() { return DataWithTime<T>::StoredName(); }
  static std::string ShortName() { return "DataWithTime"; }
};

class IDataSyncronizeHolder {
 public:
  virtual Task<bool> CheckToSubmitConfirm() = 0;
  virtual Task<> RefreshData() = 0;

 protected:
  ~IDataSyncronizeHolder() = default;
};

/// A stored record kept in step with a server: the newer of the two copies wins by their times, and a local change
/// stays pending, also across restarts, until the server confirms it with a time of its own. A subclass supplies the
/// fetch, the submission and the first record.
template <IDataSelfUpdatable T>
class DataSyncronizeHolder : public DataHolder<DataWithTime<T>>, public IDataSyncronizeHolder {
 public:
  using Record = DataWithTime<T>;

  explicit DataSyncronizeHolder(std::string suffix)
      : DataHolder<Record>(suffix), isChanged_(false, std::move(suffix) + "_chng") {}
  ~DataSyncronizeHolder() override { Object::Expire(); }

  /// The stored record's data, or null.
  std::shared_ptr<T> GetDataValue() const {
    const auto& stored = this->Value();
    return stored ? stored->Data : nullptr;
  }

  bool IsPending() const { return isChanged_.Value(); }

  /// Edits a copy of the data, stores it when it reads differently, and marks it pending in any case. A holder with
  /// no data yet starts from its first record.
  Task<> ChangeDataValue(std::function<void(T&)> action, bool submitImmediately) {
    auto copy = HasStoredRecord() ? UIHelpers::CloneSerializedValues(this->Value()) : GetInitialDataValue();
    action(*copy->Data);
    co_await SaveForSubmit(std::move(copy), submitImmediately, true);
  }

  /// Submits a pending change that no submission is carrying, or waits for the one under way; true when the server
  /// confirmed, or when a change is still pending after the one under way.
  Task<bool> CheckToSubmitConfirm() override {
    if (isChanged_.Value() && !submitTask_.Active()) co_return co_await SubmitData();
    if (submitTask_.Active()) co_await submitTask_.Wait();
    co_return isChanged_.Value();
  }

  /// Fetches only when nothing is waiting for the server.
  Task<> RefreshData() override {
    if (!co_await CheckToSubmitConfirm()) co_await DataHolder<Record>::RefreshData();
  }

 protected:
  virtual Task<std::shared_ptr<T>> DataGetter() = 0;
  /// The server's time for the data, or none when it did not take it.
  virtual Task<std::optional<std::int64_t>> DataSubmitter(std::shared_ptr<T> value) = 0;
  virtual std::shared_ptr<T> DataInitter() = 0;
  virtual Task<bool> WaitLogin() { co_return true; }

  std::shared_ptr<Record> GetInitialDataValue() {
    return std::make_shared<Record>(Record{.Timestamp = 1, .Data = DataInitter()});
  }

  virtual Task<> SaveForSubmit(std::shared_ptr<Record> value, bool submitImmediately, bool checkingNewer) {
    this->SetValue(std::move(value), checkingNewer);
    isChanged_.SetValue(true);
    if (submitImmediately) co_await SubmitData();
  }

  Task<bool> SubmitData() { co_return co_await submitTask_.RunQueued(GetDataValue()); }

  /// Whether the local record wins over a server record of that time, and is to be submitted again.
  bool CheckGettingTimestamp(std::int64_t resultUpdateTime) const {
    if (!HasStoredRecord()) return false;
    const std::int64_t local = this->Value()->Timestamp;
    if (resultUpdateTime != local) return resultUpdateTime < local;
    return isChanged_.Value() || this->Value()->Data->IsUpdated();
  }

  Task<std::shared_ptr<Record>> Getter() override {
    if (co_await WaitLogin()) {
      if (const std::shared_ptr<T> server = co_await DataGetter()) {
        if (CheckGettingTimestamp(server->TimeUpdated())) {
          co_await SubmitData();
          co_return this->Value();
        }
        co_return std::make_shared<Record>(Record{.Timestamp = server->TimeUpdated(), .Data = server});
      }
    }
    co_return HasStoredRecord() ? nullptr : GetInitialDataValue();
  }

 private:
  /// A record without data counts as none, so that it is replaced by a first one.
  bool HasStoredRecord() const { return this->Value() && this->Value()->Data; }

  Task<bool> Submit() {
    isChanged_.SetValue(false);
    std::optional<std::int64_t> confirmed;
    try {
      if (co_await WaitLogin()) confirmed = co_await DataSubmitter(GetDataValue());
    } catch (const std::exception&) {
      // The change is still the server's to take.
      isChanged_.SetValue(true);
      throw;
    }
    if (this->Value()) {
      CachedValueObservedStatic::ChangeValue(
          *this, [&](Record& record) { record.Timestamp = confirmed ? *confirmed : record.Timestamp + 1; }, false);
    }
    if (!confirmed) isChanged_.SetValue(true);
    co_return confirmed.has_value();
  }

  CachedValue<bool> isChanged_;
  ProcessTaskIndicator<bool, std::shared_ptr<T>> submitTask_{[this](std::shared_ptr<T>) { return Submit(); }};
};

}  // namespace zen
