/*
 * Changes a balance through the subclass's Getter and Setter while tracking what the player sees.
 * Plain changes go through Write, which raises the signals; presets go through PushPreset, which
 * stores silently.
 */
#include "datakit/abstract_currency.h"

#include "engine/system/preferences.h"

namespace zen {

int AbstractCurrencyBase::SetBalance(int value, bool asPreset) {
  if (asPreset) return PushPreset(value);
  Write(value);
  return value;
}

void AbstractCurrencyBase::SetBallanceWithPreset(int value) {
  if (presetPrevBallance_) {
    PushPreset(value);
  } else {
    Write(value);
  }
}

void AbstractCurrencyBase::CreditBalance(int value, bool asPreset) { SetBalance(Getter() + value, asPreset); }

bool AbstractCurrencyBase::DebitBalance(int value, bool asPreset) {
  if (Getter() < value) return false;
  SetBalance(Getter() - value, asPreset);
  return true;
}

bool AbstractCurrencyBase::ApplyPreset() {
  if (!presetPrevBallance_) return false;
  // The stored value is already right; writing it again ends the preset and raises the signals.
  Write(Getter());
  return true;
}

void AbstractCurrencyBase::Refresh() {
  ClearPreset();
  OnBalanceChanged.Raise();
}

int AbstractCurrencyBase::PushPreset(int presetValue) {
  // Read before the Setter runs, and kept across repeated presets: from 100, presets of 150 and
  // then 170 still show 100, and applying them reports an increase of 70.
  presetPrevBallance_ = BallanceWithPreset();
  Setter(presetValue);
  return presetValue;
}

void AbstractCurrencyBase::Write(int value) {
  const int shown = BallanceWithPreset();
  // With a preset pending the shown balance is not the stored one, which must still change.
  if (value == shown && value == Getter()) return;
  Setter(value);
  Refresh();
  if (value > shown) OnBalanceIncreased.Raise(value - shown);
}

namespace datakit {

int StoredBalance(const std::string& key, int defaultBalance) {
  return Slot<Preferences>().GetInt(key, defaultBalance);
}

void StoreBalance(const std::string& key, int balance) {
  Slot<Preferences>().SetInt(key, balance);
  // Flushed at each store, so a balance does not wait for a later flush.
  Slot<Preferences>().Flush();
}

}  // namespace datakit
}  // namespace zen
