#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/runtime.h"
#include "engine/core/waits.h"

namespace zen {

class AdManager;
class Analytics;
class AppLifecycleHelper;
class AttributionManager;
class DataRegulationsManager;
class GameServer;
class IPushNotifications;
class Node;
class RemoteConfig;
class RewardsManager;
class SDKStats;
struct GameServerConfig;

struct SDKSettings {
  /// Whether the log's level is above Error. The remote override can keep it so after it was switched off.
  bool DebugLogsEnabled() const;
  void SetDebugLogsEnabled(bool enabled);

  /// The secret from which the key of the encrypted JSON files is built.
  std::string LocalFileEncryptionKey;
};

/// How the platform reaches the services that lie above it. The app fills these in; an empty one is skipped.
struct SDKHooks {
  std::function<void()> StartAds;
  std::function<void()> StartPushNotifications;
  std::function<void()> EnableAdsDebugLogs;
};

/// The way to the platform's services. Each is made on first use; include its own header to call it.
namespace SDK {

/// Starts the services in their fixed order. Every later call only logs, also when the first one threw half-way.
/// Without a configuration, the game server loads its resource.
void Init();
void Init(const GameServerConfig& gameServerConfig);
bool Initialized();

zen::RemoteConfig& RemoteConfig();
zen::Analytics& Analytics();
AttributionManager& Attribution();
zen::GameServer& GameServer();
RewardsManager& Rewards();
DataRegulationsManager& DataRegulations();
SDKStats& Stats();
SDKSettings& Settings();
SDKHooks& Hooks();
/// These two are defined in ads/, so the platform itself cannot call them.
AdManager& Ads();
IPushNotifications& PushNotifications();

/// Made by Init; before it they throw MissingObjectError.
Node& PersistentObject();
AppLifecycleHelper& LifecycleHelper();

/// Sets the pair for the engine's crash reports at once, and for the crash-reporting service when that is ready.
void SetCrashMetadata(std::string key, std::string value);

/// Waits the shorter of the two spans, in real time. A cancellation ends the wait early, and without an error.
Task<> RetryCooldown(Seconds wait, Seconds maxCooldown, std::optional<CancellationSource> cancellation = {});

namespace detail {

// Making the service in the slot's constructor lets it end before the slots that its own constructor used.
template <class T>
struct ServiceSlot {
  static std::unique_ptr<T> MakeDefault() {
    if constexpr (std::default_initializable<T>) return std::make_unique<T>();
    return nullptr;
  }

  std::unique_ptr<T> instance = MakeDefault();
};

}  // namespace detail

/// What an accessor above returns. `make` is for a service that is an interface.
template <class T>
T& Service(std::unique_ptr<T> (*make)() = detail::ServiceSlot<T>::MakeDefault) {
  auto& instance = Slot<detail::ServiceSlot<T>>().instance;
  if (!instance) instance = make();
  return *instance;
}

/// Replaces a service for every later read, without starting it: `SDK::Set<AdManager>(std::make_unique<MyAds>())`.
/// After null, the next read makes a new one.
template <class T>
void Set(std::type_identity_t<std::unique_ptr<T>> service) {
  Slot<detail::ServiceSlot<T>>().instance = std::move(service);
}

}  // namespace SDK

namespace SDKCore {
/// For tests: forgets the start-up and most services, and makes retry waits ten times shorter.
void UnitTestCleanup();
}  // namespace SDKCore

}  // namespace zen
