/*
 * Starts the platform's services in a fixed order and gives access to them. Both Init overloads
 * lead to Start, which applies the remote log level, creates the persistent node and then
 * initialises storage, statistics, analytics, the game server and the rest. StartState records
 * that this has happened and holds the lifecycle component behind PersistentObject. Tests reset
 * that state through UnitTestCleanup.
 */
#include "platform/core/sdk.h"

#include <algorithm>

#include "engine/scene/stage.h"
#include "engine/system/crash_metadata.h"
#include "engine/system/device.h"
#include "platform/analytics/analytics.h"
#include "platform/analytics/analytics_extensions.h"
#include "platform/analytics/attribution_manager.h"
#include "platform/analytics/external_analytics_tracker.h"
#include "platform/core/app_lifecycle_helper.h"
#include "platform/core/data_regulations_manager.h"
#include "platform/core/logs.h"
#include "platform/core/sdk_stats.h"
#include "platform/device/idfa_helper.h"
#include "platform/network/game_server.h"
#include "platform/network/rewards_manager.h"
#include "platform/remoteconfig/remote_config.h"
#include "platform/storage/file_system.h"
#include "platform/storage/storage.h"

namespace zen {
namespace {

struct StartState {
  bool initialized = false;
  Ref<AppLifecycleHelper> lifecycle;
  double cooldownScale = 1;
};

// The match is case-sensitive. An unknown name gives None, which as an override leaves the
// configured level in force.
LogLevel LevelNamed(std::string_view name) {
  if (name == "error") return LogLevel::Error;
  if (name == "warning") return LogLevel::Warning;
  if (name == "info") return LogLevel::Info;
  if (name == "verbose") return LogLevel::Verbose;
  return LogLevel::None;
}

void ApplyRemoteLogLevel() {
  const std::string name = SDK::RemoteConfig().GetString("debug/log_level").value_or("");
  // Without a remote value the present override stays as it is; it is not cleared.
  if (name.empty()) return;
  Vantor::Logger::SetLogLevelOverride(LevelNamed(name));
  Logs::Info("[VNTSDK] Custom log level \"{}\"", name);
}

void Run(const std::function<void()>& hook) {
  if (hook) hook();
}

// The values at hand are set first, because the advertising id may have to be waited for. Start
// does not await this task, so Init can return before "idfa" is set. The disk sizes go to the
// engine's crash reports alone, the other values to the crash-reporting service too.
Task<> SetDefaultCrashMetadata() {
  SDK::SetCrashMetadata("external_id", SDK::GameServer().ExternalId());
  SDK::SetCrashMetadata("idfv", Slot<Device>().id);
  Slot<CrashMetadata>().Set("total_disk_space", FileSystem::GetTotalDiskSpacePretty());
  Slot<CrashMetadata>().Set("free_disk_space", FileSystem::GetFreeDiskSpacePretty());
  SDK::SetCrashMetadata("idfa", co_await IDFAHelper::GetAsync());
}

void Start(std::optional<GameServerConfig> gameServerConfig) {
  auto& state = Slot<StartState>();
  if (state.initialized) return Logs::Error("[VNTSDK] Already initialized");
  // This comes before the first Info line, so that a remote level of "info" already lets that line
  // through.
  ApplyRemoteLogLevel();
  Logs::Info("[VNTSDK] Init");
  // Set before any service starts, so a throw further down still leaves the start marked as done.
  state.initialized = true;

  state.lifecycle = Slot<Stage>().Persistent().AddChild("VantorSDK").Add<AppLifecycleHelper>();
  Storage::Init();
  SDK::Stats().Init();
  SDK::Analytics().Init();
  SDK::GameServer().Init(std::move(gameServerConfig));
  Run(SDK::Hooks().StartAds);
  SDK::Rewards().Init();
  Run(SDK::Hooks().StartPushNotifications);
  AnalyticsExtensions::LogStartup(SDK::Analytics());
  SetDefaultCrashMetadata();
}

}  // namespace

bool SDKSettings::DebugLogsEnabled() const { return Logs::LogLevel() > LogLevel::Error; }
// This replaces the configured level outright: switching on turns Verbose into Info, and switching
// off turns Warning into Error.
void SDKSettings::SetDebugLogsEnabled(bool enabled) { Logs::SetLogLevel(enabled ? LogLevel::Info : LogLevel::Error); }

void SDK::Init() { Start(std::nullopt); }
void SDK::Init(const GameServerConfig& gameServerConfig) { Start(gameServerConfig); }
bool SDK::Initialized() { return Slot<StartState>().initialized; }

RemoteConfig& SDK::RemoteConfig() { return Service<zen::RemoteConfig>(); }
DataRegulationsManager& SDK::DataRegulations() { return Service<DataRegulationsManager>(); }
SDKStats& SDK::Stats() { return Service<SDKStats>(); }
SDKSettings& SDK::Settings() { return Slot<SDKSettings>(); }
SDKHooks& SDK::Hooks() { return Slot<SDKHooks>(); }
Node& SDK::PersistentObject() { return LifecycleHelper().GetNode(); }
AppLifecycleHelper& SDK::LifecycleHelper() { return *Slot<StartState>().lifecycle; }

void SDK::SetCrashMetadata(std::string key, std::string value) {
  // The copy has to come first, since the next call moves both strings away.
  Slot<CrashMetadata>().Set(key, value);
  ExternalAnalyticsTracker::SetCrashServiceMetadata(std::move(key), std::move(value));
}

Task<> SDK::RetryCooldown(Seconds wait, Seconds maxCooldown, std::optional<CancellationSource> cancellation) {
  // The cap applies before the scale: a wait of 30 s with a maximum of 10 s gives 10 s, or 1 s
  // once UnitTestCleanup has set the scale to 0.1.
  const Seconds span = std::min(wait, maxCooldown) * Slot<StartState>().cooldownScale;
  co_await Outcome(cancellation ? RealDelay(span, *cancellation) : RealDelay(span));
}

void SDKCore::UnitTestCleanup() {
  SDK::Settings() = {};
  SDK::Set<SDKStats>(nullptr);
  SDK::Set<GameServer>(nullptr);
  SDK::Set<Analytics>(nullptr);
  SDK::Set<AttributionManager>(nullptr);
  SDK::Set<RemoteConfig>(nullptr);
  auto& state = Slot<StartState>();
  // The node must go before the state is reset, because PersistentObject finds it through
  // state.lifecycle.
  if (state.lifecycle) {
    SDK::PersistentObject().SetActive(false);
    SDK::PersistentObject().Destroy();
  }
  // Members not named here return to their defaults, so initialized is false again and Init can
  // run once more.
  state = {.cooldownScale = 0.1};
}

}  // namespace zen
