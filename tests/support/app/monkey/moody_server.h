#pragma once

#include <cstdint>
#include <string>

#include "engine/core/json.h"
#include "support/platform/fake_game_server.h"

namespace zen {

/// A game server that the monkey switches between moods. The same seed and calls give the same answers.
class MoodyServer {
 public:
  enum class Mood { Up, Down, Hostile };

  /// `settings` is the remote configuration that it hands out, as it is or spoilt.
  void SetMood(Mood mood, const Json& settings, std::uint64_t seed);
  std::string Address() const { return server_.Address(); }

 private:
  FakeGameServer server_;
};

}  // namespace zen
