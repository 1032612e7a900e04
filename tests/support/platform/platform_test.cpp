/*
 * Brings the engine to the same known state at the first start and after a restart, both times
 * through Prepare.
 */
#include "support/platform/platform_test.h"

#include "engine/core/date_time.h"
#include "engine/core/random.h"
#include "platform/remoteconfig/remote_config.h"
#include "standins/stand_ins.h"

namespace zen {

PlatformTest::PlatformTest() { Prepare(); }

void PlatformTest::Restart(Seconds closedFor) {
  // Read before the restart, since the clock asked afterwards belongs to the new engine.
  const auto offset = DateTime::Now().UtcOffset();
  EngineTest::Restart();
  Slot<Clock>().MakeVirtual(Slot<Clock>().Utc() + round<Ticks>(closedFor));
  Slot<Clock>().SetUtcOffset(offset);
  Prepare();
}

void PlatformTest::SetRemote(std::string_view json) {
  // Merges by top-level key: {"a": 1} and then {"b": 2} leave both set.
  remote_.update(ParseJson(json));
  SDK::RemoteConfig().SetLocalOverrides(PrintJson(remote_));
}

void PlatformTest::FetchRemote(std::string_view json) { SDK::RemoteConfig().NewValuesFetched(ParseJson(json)); }

void PlatformTest::Prepare() {
  Slot<Random>().Seed(1);
  InstallStandIns();
  events_.Listen();
  // The empty update changes no value, but passes all that remote_ holds to the engine now
  // running.
  SetRemote("{}");
}

}  // namespace zen
