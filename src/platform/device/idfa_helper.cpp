/*
 * Keeps the plug-in's answer in one shared cache, where an empty text means that no answer has
 * come yet. An answer after the last wait is still stored for the next Get.
 */
#include "platform/device/idfa_helper.h"

#include "engine/core/runtime.h"
#include "engine/core/waits.h"

namespace zen {
namespace {

constexpr int kMaxWaits = 10;

struct IdfaCache {
  std::string idfa;
  Signal<> refreshed;
};

std::string& Cached() { return Slot<IdfaCache>().idfa; }

void Remember(const std::string& idfa, bool trackingEnabled) {
  // A refusal is stored as the zero identifier, not as empty, so that it ends the wait.
  Cached() = trackingEnabled ? idfa : IDFAHelper::ZeroIDFA;
}

}  // namespace

std::string IDFAHelper::Get() { return Cached().empty() ? std::string(ZeroIDFA) : Cached(); }

Task<std::string> IDFAHelper::GetAsync() {
  if (Cached().empty() && IDFAPlugin::RequestIDFA(Remember)) {
    for (int waits = 0; waits < kMaxWaits && Cached().empty(); ++waits) co_await RealDelay(1s);
  }
  co_return Get();
}

Task<std::string> IDFAHelper::ForceRefresh() {
  // Otherwise GetAsync would return the old answer without asking.
  Cached().clear();
  const std::string idfa = co_await GetAsync();
  ForceRefreshed().Raise();
  co_return idfa;
}

Signal<>& IDFAHelper::ForceRefreshed() { return Slot<IdfaCache>().refreshed; }

}  // namespace zen
