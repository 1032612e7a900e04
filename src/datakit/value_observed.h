#pragma once

#include <cmath>
#include <concepts>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace zen {

/// Any observable value, for listeners that need not know its type.
class IValueObserved : public Object {
 public:
  /// Raised after each real change, last of a value's events.
  virtual Signal<>& OnChangeObserved() = 0;
};

/// A value that tells its listeners when it really changes. A record held by a `std::shared_ptr` changes only when
/// another record takes its place: what counts is identity, not content.
template <class T>
class ValueObserved : public IValueObserved {
 public:
  explicit ValueObserved(T value = {}) : value_(std::move(value)) {}

  const T& Value() const { return value_; }

  /// Stores the value, then raises `OnChange`, `OnChangeWithPrev` and `OnChangeObserved`; an equal value changes
  /// nothing. A handler that writes again runs a whole nested write, after which this one raises its remaining
  /// events with its own arguments.
  void SetValue(T value) {
    if (Same(value, value_)) return;
    const T previous = std::exchange(value_, value);
    onChange_.Raise(value);
    onChangeWithPrev_.Raise(value, previous);
    onChangeObserved_.Raise();
  }

  /// With the new value.
  Signal<const T&>& OnChange() { return onChange_; }
  /// With the new value, then the previous one.
  Signal<const T&, const T&>& OnChangeWithPrev() { return onChangeWithPrev_; }
  Signal<>& OnChangeObserved() final { return onChangeObserved_; }

 private:
  static bool Same(const T& a, const T& b) {
    if constexpr (std::floating_point<T>) {
      return a == b || (std::isnan(a) && std::isnan(b));
    } else {
      return a == b;
    }
  }

  Signal<const T&> onChange_;
  Signal<const T&, const T&> onChangeWithPrev_;
  Signal<> onChangeObserved_;
  T value_;
};

using BoolObserved = ValueObserved<bool>;
using IntObserved = ValueObserved<int>;
using FloatObserved = ValueObserved<float>;
using DoubleObserved = ValueObserved<double>;
using StringObserved = ValueObserved<std::string>;

/// A value computed by a function, afresh at every read and whenever a value that it depends on changes:
/// `flag.Depend(counter).Func([&] { return counter.Value() > 0; })`.
template <class T>
class ValueCalculated : public ValueObserved<T> {
 public:
  using Function = std::function<T()>;

  explicit ValueCalculated(T value = {}, Function function = {})
      : ValueObserved<T>(std::move(value)), function_(std::move(function)) {}

  /// Computes first, so a read may raise the change events.
  const T& Value() {
    OnCalculate();
    return ValueObserved<T>::Value();
  }

  /// Replaces the function without computing.
  void SetFunction(Function function) { function_ = std::move(function); }
  /// Replaces the function and computes at once.
  ValueCalculated& Func(Function function) {
    function_ = std::move(function);
    OnCalculate();
    return *this;
  }

  /// Computes again whenever one of these changes; a value given twice computes twice. Computes nothing now.
  template <std::derived_from<IValueObserved>... Values>
  ValueCalculated& Depend(Values&... values) {
    (DependOn(values), ...);
    return *this;
  }

  void ClearDepends() {
    for (const auto& value : std::exchange(dependOn_, {})) {
      if (value) value->OnChangeObserved().Disconnect(*this, &ValueCalculated::OnCalculate);
    }
  }

 protected:
  void OnCalculate() {
    if (function_) this->SetValue(function_());
  }

 private:
  void DependOn(IValueObserved& value) {
    dependOn_.emplace_back(value);
    value.OnChangeObserved().Connect(*this, &ValueCalculated::OnCalculate);
  }

  Function function_;
  std::vector<Ref<IValueObserved>> dependOn_;
};

}  // namespace zen
