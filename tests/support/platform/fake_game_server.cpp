/*
 * Gives each path of the game server a default answer, so a test scripts only the calls it cares
 * about. Connect points the configuration at this server, and Bodies reads back what was sent to
 * it.
 */
#include "support/platform/fake_game_server.h"

#include "platform/network/game_server_config.h"

namespace zen {

FakeGameServer::FakeGameServer() {
  AnswerInitWith(R"({"settings": {}})");
  Always(kUnconsumed, {.body = R"({"items": []})"});
  for (const char* path : {kConsume, kEvents, kPushTokens}) Always(path, {.body = "{}"});
}

void FakeGameServer::Connect() const { GameServerConfig::OverrideServerUrl(Address()); }

void FakeGameServer::AnswerInitWith(std::string_view json) {
  Json answer = ParseJson(json);
  // emplace leaves an existing key alone, so a token in the given JSON wins over kToken.
  answer.emplace("token", kToken);
  for (const char* path : {kInstallInit, kInit}) Always(path, {.body = PrintJson(answer)});
}

ServerAnswer FakeGameServer::Refusal(int code) {
  return {.status = 422, .body = PrintJson({{"code", code}, {"message", "refused"}})};
}

std::vector<Json> FakeGameServer::Bodies(std::string_view path) const {
  std::vector<Json> bodies;
  for (const ServedRequest& request : Requests(path)) bodies.push_back(ParseJson(request.body));
  return bodies;
}

}  // namespace zen
