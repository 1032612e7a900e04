/*
 * Sets up a fake game server to answer well, to fail plainly or to send damaged replies. SetMood
 * gives each listed path a handler with its own copy of the mood, the good answer and a random
 * stream. Only the hostile mood draws from that stream, and it damages a fresh copy, so spoilt
 * values do not pile up from call to call.
 */
#include "support/app/monkey/moody_server.h"

#include <array>

#include "engine/core/random.h"
#include "platform/network/game_server_messages.h"

namespace zen {
namespace {

Json GoodAnswer(std::string_view path, const Json& settings) {
  if (path.ends_with("init")) {
    return {{"token", FakeGameServer::kToken},
            {"account", {{"public_id", "monkey"}}},
            {"settings", settings},
            {"data_regulations", {{"gdpr", true}}}};
  }
  if (path != FakeGameServer::kUnconsumed) return Json::object();
  return ParseJson(R"({"items": [{"user_reward_id": 1, "status": 0,
                       "reward": {"id": 1, "reward_type": "coins", "quantity": 1, "content": []}}]})");
}

/// Replaces one value, at any depth.
void Spoil(Json& json, Random& random) {
  // Goes one level deeper seven times in eight, and stops at a plain value or an empty container.
  // In {"a": {"b": 1}} the whole is replaced with a chance of 8/64, the inner object with 7/64 and
  // the 1 with 49/64.
  if (json.is_structured() && !json.empty() && random.Range(0, 8) != 0) {
    return Spoil(*std::next(json.begin(), random.Range(0, static_cast<int>(json.size()))), random);
  }
  json = random.Pick(ParseJson(R"([null, true, 0, -1, 2147483647, -2147483648, 9223372036854775807, 1e300, -0.5, "",
                                   "NaN", "../{0}<b>", [], [null], {}, {"": null}])"));
}

ServerAnswer HostileAnswer(Json good, Random& random) {
  using namespace ErrorCodes;
  // The driver waits two real seconds for each answer that never comes.
  if (random.Range(0, 200) == 0) return ServerAnswer::Never();
  switch (random.Range(0, 10)) {
    case 0:
      return ServerAnswer::Garbage();
    case 1:
      return ServerAnswer::Dropped();
    case 2:
      return {.status = random.Pick(std::array{204, 301, 400, 401, 422, 429, 500, 503})};
    case 3:
      return FakeGameServer::Refusal(
          random.Pick(std::array<int, 5>{TokenIsEmpty, InvalidToken, UpdateRequired, UserBanned, -1}));
    case 4:
      // Cuts the text to at most 99 bytes, so a short answer can come through whole.
      return {.body = PrintJson(good).substr(0, random.Range(0, 100))};
    case 5:
      return {.body = std::string(100'000, '[')};
    case 6:
      Spoil(good, random);
      return {.body = PrintJson(good)};
    default:
      // Without this check, good["settings"] would add the key to answers that lack it. Those
      // leave here unspoilt.
      for (int count = 0; count < 5 && good.contains("settings"); ++count) Spoil(good["settings"], random);
      return {.body = PrintJson(good)};
  }
}

}  // namespace

void MoodyServer::SetMood(Mood mood, const Json& settings, std::uint64_t seed) {
  using Server = FakeGameServer;
  Random seeds(seed);
  for (const char* path : {Server::kInstallInit, Server::kInit, Server::kUnconsumed, Server::kConsume, Server::kEvents,
                           Server::kPushTokens}) {
    // Each path has its own chance, because calls to different paths arrive in any order.
    server_.Handle(path, [mood, good = GoodAnswer(path, settings), random = Random(seeds.Bits())](auto&) mutable {
      if (mood == Mood::Up) return ServerAnswer{.body = PrintJson(good)};
      return mood == Mood::Down ? ServerAnswer{.status = 503} : HostileAnswer(good, random);
    });
  }
}

}  // namespace zen
