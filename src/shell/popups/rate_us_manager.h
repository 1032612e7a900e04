#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/waits.h"
#include "platform/core/manager_singleton.h"

namespace zen {

class ProcessIndicator;

/// Sends the player to the app's page in the store, once. All that does not depend on the manager's own type.
class RateUsRequest {
 public:
  virtual ~RateUsRequest() = default;

  /// The first number in the text, such as 12.1; none, and an error line, when there is no digit.
  static std::optional<float> GetVersionNumber(std::string_view systemVersion);

  /// Stands in front of the preference keys.
  virtual std::string PrefsSufix() const { return {}; }
  virtual bool CheckCanShow() const = 0;
  virtual void NativeShow();
  /// The store takes over at once, so there is no process to follow: the result is null.
  virtual ProcessIndicator* Show();
  virtual void OnEventShow();

  std::string SuccessPrefsKey() const { return PrefsSufix() + "RateUsSuccess"; }
  std::string RateUsLastSessionShowedKey() const { return PrefsSufix() + "RateUsLastSessionShowed"; }
  bool IsRated() const;
  /// -1 before the first showing.
  int LastSessionShowed() const;
  void SetLastSessionShowed(int session);
};

template <class T>
class AbstarctRateUsManager : public ManagerSingleton<T>, public RateUsRequest {
 public:
  virtual Task<> TryToShow(Seconds timeout) {
    if (timeout > 0s) co_await RealDelay(timeout);
    if (IsRated() || !CheckCanShow()) co_return;
    Show();
    OnEventShow();
  }
};

}  // namespace zen
