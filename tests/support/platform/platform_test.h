#pragma once

#include <string_view>

#include "engine/core/json.h"
#include "engine/system/data_folder.h"
#include "platform/core/sdk.h"
#include "support/engine/engine_test.h"
#include "support/platform/event_recorder.h"

namespace zen {

/// An engine on a fresh data folder, with the stand-ins installed and the games' chance seeded. The services are not
/// started until the test calls `SDK::Init`.
class PlatformTest : public EngineTest {
 protected:
  PlatformTest();

  /// Quits and, after that long, starts a new engine on the same folder and in the same zone. The remote values that
  /// the test set still hold; the services are not started.
  void Restart(Seconds closedFor = 0s);

  /// Sets top-level remote values over all others, at once and without an event: `SetRemote(R"({"a": 1})")`.
  void SetRemote(std::string_view json);
  /// Delivers a whole set of values as the game server does: they are saved, and `Updated` is raised.
  static void FetchRemote(std::string_view json);

  static FilePath DataPath() { return Slot<DataFolder>().Path(); }

  /// The analytics events of this run, whether or not the services have been started.
  EventRecorder events_;

 private:
  void Prepare();

  Json remote_ = Json::object();
};

}  // namespace zen
