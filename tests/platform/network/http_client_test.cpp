/*
 * Sends calls through a WebRequestHttpClient to a fake server and checks what the caller gets
 * back, what reached the server and what was logged. The fixture owns both ends: a test may queue
 * an answer with Once, then calls Send, which runs frames and hands back the finished response,
 * and reads the server's recorded requests or the log afterwards. The last test needs neither end
 * and checks MaskSecrets on plain text.
 */
#include "platform/core/logs.h"
#include "platform/network/game_server_messages.h"
#include "platform/network/log_mask.h"
#include "platform/network/web_request_http_client.h"
#include "support/engine/fake_server.h"
#include "support/platform/platform_test.h"

namespace zen {
namespace {

using testing::Contains;
using testing::Key;
using testing::Not;
using testing::Pair;

struct Count {
  int value = 0;

  void Fields(auto& field) { field("value", value); }
};

struct HttpClientTest : PlatformTest {
  GameServerResponse<Count> Send(const auto& request, HttpMethod method = HttpMethod::Post) {
    const auto task = client.SendAsync<Count, GameServerErrorResponse>("/call", method, request);
    // The answer comes in over frames, so they have to run before the result is read.
    RunFrames(3);
    return task.Result();
  }

  // Declared before the client, whose initializer asks it for an address; being destroyed in
  // reverse order, the client also goes first.
  FakeServer server;
  // The path of the base address is dropped: a call to "/call" arrives at "/call", not below
  // "/lost/path/".
  WebRequestHttpClient client{server.Address("/lost/path/")};
};

TEST_F(HttpClientTest, EachKindOfAnswerGetsItsStatusAndRecord) {
  struct Case {
    ServerAnswer answer;
    StatusCode status;
    bool successful, hasData, hasError;
  };
  const Case cases[] = {
      {{200, R"({"value": 3})"}, StatusCode::Completed, true, true, false},
      {{200, " \n"}, StatusCode::Completed, true, true, false},
      {{200, "null"}, StatusCode::Completed, false, false, false},
      {{201, "{}"}, StatusCode::Completed, false, true, false},
      {{422, R"({"code": 2020})"}, StatusCode::ServerError, false, false, true},
      {{503, "<html>"}, StatusCode::Completed, false, false, false},
      {ServerAnswer::Dropped(), StatusCode::Failed, false, false, false},
      {ServerAnswer::Garbage(), StatusCode::Failed, false, false, false},
      {{200, R"({"value": []})"}, StatusCode::Failed, false, false, false},
      {{404, std::string(100'000, '[')}, StatusCode::Failed, false, false, false},
  };
  for (const Case& expected : cases) {
    // The rows have no names, so a failure is traced by its index: 4 is the answer with status
    // 422.
    SCOPED_TRACE(&expected - cases);
    server.Once("/call", expected.answer);
    const auto response = Send("{}");
    EXPECT_EQ(response.StatusCode, expected.status);
    // A dropped connection brings no status and is reported as 0, while an unreadable answer keeps
    // the status it came with.
    EXPECT_EQ(response.HttpStatusCode,
              expected.answer.delivery == ServerAnswer::Delivery::Dropped ? 0 : expected.answer.status);
    EXPECT_EQ(response.IsSuccessful(), expected.successful);
    EXPECT_EQ(response.Data.has_value(), expected.hasData);
    EXPECT_EQ(response.ErrorData.has_value(), expected.hasError);
  }
  // Four rows end as Failed but three are logged here, because a dropped connection leaves no body
  // to deserialize.
  EXPECT_EQ(CountLogged("[VNTSDK][Http] Failed to deserialize response POST \"" + server.Address("/call")), 3);
}

TEST_F(HttpClientTest, WithoutABaseAddressOrAWritableRecordNothingIsSent) {
  // No frame runs before the result is read, so this task has to be finished when SendAsync
  // returns.
  const auto lost = WebRequestHttpClient().SendAsync<Count, Count>("/call", HttpMethod::Post, "{}");
  EXPECT_EQ(lost.Result().StatusCode, StatusCode::Failed);
  EXPECT_TRUE(log_.empty());

  // The byte 0xFF cannot occur in UTF-8, so the token cannot be written as JSON.
  EXPECT_EQ(Send(GameServerRequest{.Token = "\xff"}).StatusCode, StatusCode::Failed);
  EXPECT_TRUE(Logged("[VNTSDK][Http] Failed to serialize request"));
  EXPECT_TRUE(server.Requests().empty());
}

struct SignedRequest : RequestMessage {
  static constexpr bool Signed = true;

  void Fields(auto&) {}
};

TEST_F(HttpClientTest, HeadersFollowTheMethodTheBearerTokenAndTheSignatureKey) {
  Send(GameServerRequest{.Token = "t"});
  Send(R"({"a": "x y", "b": 2})", HttpMethod::Get);
  client.SetBearerTokenAuthorization("bearer");
  client.SetSignatureKey("key");
  client.SetSignatureKey("");
  Send(SignedRequest{});

  const auto requests = server.Requests("/call");
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].body, R"({"token":"t"})");
  EXPECT_THAT(requests[0].headers, Contains(Pair("Content-Type", "application/json")));
  // This request went out before the bearer token and the signature key were set.
  EXPECT_THAT(requests[0].headers, Not(Contains(Key(testing::AnyOf("Authorization", "Signature")))));
  // A GET turns the members of its JSON into the query, with the space in "x y" escaped as %20.
  EXPECT_EQ(requests[1].target, "/call?a=x%20y&b=2");
  EXPECT_THAT(requests[1].headers, Not(Contains(Key("Content-Type"))));
  EXPECT_THAT(requests[2].headers, Contains(Pair("Authorization", "Bearer bearer")));
  EXPECT_THAT(requests[2].headers,
              Contains(Pair("Signature", "a777724d943eb48dc69bca8a4a6d57a04db3f9ec7e1de4e581e860265bdf3032")));
}

TEST_F(HttpClientTest, SecretsAreSentButNeverLogged) {
  Logs::SetLogLevel(LogLevel::Verbose);
  server.Once("/call", {.body = R"({"value": 1, "settings": {"ads_sdk_key": "SECRET"}})"});
  // Cut off inside the value, so that the log entry about the unreadable answer is tested for the
  // secret as well.
  server.Once("/call", {.body = R"({"token": "SECRET)"});
  Send(R"({"push_token": "SECRET", "shown": 1})");
  Send(R"({"token": "SECRET"})", HttpMethod::Get);

  EXPECT_THAT(server.Requests().at(0).body, testing::HasSubstr("SECRET"));
  // Shows that bodies do reach the log at this level; without it, the last check would also pass
  // on an empty log.
  EXPECT_TRUE(Logged(R"({"push_token": "***", "shown": 1})"));
  EXPECT_TRUE(Logged("Failed to deserialize response GET"));
  EXPECT_FALSE(Logged("SECRET"));
}

TEST(LogMaskTest, MasksWholeValuesAndNothingElse) {
  // A value is masked up to its real end: past the escaped quote in x\"y, and past the brace
  // inside a string in ["}",2]. Numbers become "***" too, and a value that is cut short gets a
  // closing quote. "token" as a value and the longer name "tokens_left" stay. Inside escaped JSON
  // the mask has plain quotes, so masked text is for reading and may no longer parse.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"a":[{"token" : "x\"y\\"}],"b":"c:d"})", R"({"a":[{"token" : "***"}],"b":"c:d"})"},
      {R"({"token":{"a":["}",2]},"b":1})", R"({"token":"***","b":1})"},
      {R"({"token":123})", R"({"token":"***"})"},
      {R"({"s":"{\"ios_sdk_key\":\"x\\\"y\",\"b\":1}"})", R"({"s":"{\"ios_sdk_key\":"***",\"b\":1}"})"},
      {R"(<p>"oops {'token': 'x', "push_token":"cut sho)", R"(<p>"oops {'token': "***", "push_token":"***")"},
      {R"({"kind":"token","tokens_left":2})", R"({"kind":"token","tokens_left":2})"},
      {R"("token":\)", R"("token":"***")"},
  };
  for (const auto& [body, masked] : cases) EXPECT_EQ(MaskSecrets(body), masked);
}

}  // namespace
}  // namespace zen
