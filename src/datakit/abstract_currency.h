#pragma once

#include <optional>
#include <string>

#include "engine/core/runtime.h"
#include "engine/core/signal.h"

namespace zen {

/// A whole-number balance, such as coins. A preset lets the stored balance move on while the player still sees the
/// old one, until it is applied: a reward can then be counted up after its animation.
class AbstractCurrencyBase {
 public:
  virtual ~AbstractCurrencyBase() = default;

  /// After every change through `SetBalance` and `Refresh`.
  Signal<> OnBalanceChanged;
  /// With the size of an increase over the balance shown.
  Signal<int> OnBalanceIncreased;

  /// The stored balance.
  int Balance() { return Getter(); }
  int GetBalance() { return Getter(); }
  /// The balance shown: the one before a pending preset, or else the stored one.
  int BallanceWithPreset() { return presetPrevBallance_.value_or(Getter()); }

  /// Stores the balance and tells of it, or stores it as a preset; nothing happens when it is the balance both shown
  /// and stored.
  int SetBalance(int value, bool asPreset = false);
  /// As a preset when one is pending.
  void SetBallanceWithPreset(int value);
  void CreditBalance(int value, bool asPreset = false);
  /// False, changing nothing, when the stored balance is too small.
  bool DebitBalance(int value, bool asPreset = false);

  /// Shows the stored balance, with the events of the step from the one shown; false without a preset.
  bool ApplyPreset();
  /// Drops the preset and tells of the balance.
  void Refresh();

 protected:
  virtual int DefaultBalance() const { return 0; }
  virtual int Getter() = 0;
  virtual void Setter(int value) = 0;

  /// Stores the value and keeps showing the balance shown until now.
  int PushPreset(int presetValue);
  void ClearPreset() { presetPrevBallance_.reset(); }

 private:
  void Write(int value);

  std::optional<int> presetPrevBallance_;
};

/// A currency single per run, whose subclass stores it.
template <class T>
class AbstractCurrency : public AbstractCurrencyBase {
 public:
  static T& Instance() { return Slot<T>(); }
};

/// A currency single per run, stored in the preferences under its key.
template <class T>
class AbstractPrefsCurrency : public AbstractCurrencyBase {
 public:
  static T& Instance() { return Slot<T>(); }

 protected:
  virtual std::string PrefsKey() const = 0;

  int Getter() override;
  void Setter(int value) override;
};

namespace datakit {
int StoredBalance(const std::string& key, int defaultBalance);
void StoreBalance(const std::string& key, int balance);
}  // namespace datakit

template <class T>
int AbstractPrefsCurrency<T>::Getter() {
  return datakit::StoredBalance(PrefsKey(), DefaultBalance());
}

template <class T>
void AbstractPrefsCurrency<T>::Setter(int value) {
  datakit::StoreBalance(PrefsKey(), value);
}

}  // namespace zen
