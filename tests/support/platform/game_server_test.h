#pragma once

#include <string_view>

#include "support/platform/fake_game_server.h"
#include "support/platform/platform_test.h"

namespace zen {

/// The platform beside a fake game server.
class GameServerTest : public PlatformTest {
 protected:
  /// Starts the services against the server, and runs until the first attempt at the initialisation call, and what
  /// follows from it, is over.
  void Start() {
    server.Connect();
    SDK::Init();
    RunFor(1.25s);
  }

  /// Expects one request to the path, that long from now to within half a second, and runs until it is answered.
  void ExpectNextRequestAfter(std::string_view path, Seconds wait) {
    const std::size_t before = server.Requests(path).size();
    Slot<Clock>().Skip(wait - 0.5s);
    RunFrames(2);
    EXPECT_EQ(server.Requests(path).size(), before) << "before " << wait.count() << " s";
    Slot<Clock>().Skip(0.5s);
    RunFrames(6);
    EXPECT_EQ(server.Requests(path).size(), before + 1) << "after " << wait.count() << " s";
  }

  FakeGameServer server;
};

}  // namespace zen
