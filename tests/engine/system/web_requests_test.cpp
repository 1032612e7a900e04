/*
 * Sends real requests to a fake server and checks answers, errors, time limits and cancellation.
 * Send returns a task at once, and its result arrives while frames run, which is why Fetch runs
 * frames before it reads the result. Tests that need a request caught midway use answers that are
 * held back or never come. The last test checks the splitting and encoding of addresses without a
 * server.
 */
#include "engine/system/web_requests.h"

#include "engine/system/url.h"
#include "support/engine/engine_test.h"
#include "support/engine/fake_server.h"

namespace zen {
namespace {

using testing::Contains;
using testing::Key;
using testing::Not;
using testing::Pair;

struct WebRequestsTest : EngineTest {
  static WebResponse Fetch(WebRequest request) {
    const auto task = Slot<WebRequests>().Send(std::move(request));
    // Holds for malformed addresses too: no request is settled within Send itself.
    EXPECT_FALSE(task.IsDone());
    RunFrames();
    return task.Result();
  }

  FakeServer server;
};

TEST_F(WebRequestsTest, CarriesMethodHeadersAndBodyAndBringsBackAnyStatus) {
  server.Always("/a", {.status = 503, .body = std::string("\0busy", 5)});
  const auto progress = std::make_shared<float>();
  const std::string body(2'000'000, 'b');
  const WebResponse response = Fetch(
      {.method = "PUT", .url = server.Address("/a"), .headers = {{"X-Mark", "1"}}, .body = body, .progress = progress});

  // An error status is still a whole answer, so it arrives as a status and not as a connection
  // error.
  EXPECT_EQ(response.status, 503);
  EXPECT_EQ(response.body, std::string("\0busy", 5));
  EXPECT_FALSE(response.connectionError);
  EXPECT_EQ(*progress, 1);
  const ServedRequest served = server.Requests().at(0);
  EXPECT_EQ(served.method, "PUT");
  // Compared outside the matcher, so that a failure does not print two million bytes.
  EXPECT_TRUE(served.body == body);
  EXPECT_THAT(served.headers, Contains(Pair("X-Mark", "1")));
  // Headers that HTTP clients like to add unasked; the server must see none of them.
  for (const char* name : {"Accept", "Content-Type", "Expect"}) EXPECT_THAT(served.headers, Not(Contains(Key(name))));
}

TEST_F(WebRequestsTest, FollowsRedirects) {
  server.Always("/old", {.status = 302, .headers = {{"Location", "/new"}}});
  server.Always("/new", {.body = "here"});
  EXPECT_EQ(Fetch({.url = server.Address("/old")}).body, "here");
}

TEST_F(WebRequestsTest, WhatIsNoWholeAnswerIsAConnectionError) {
  server.Always("/dropped", ServerAnswer::Dropped());
  // One byte more than the limit of 100 that its request sets.
  server.Always("/long", {.body = std::string(101, 'x')});
  server.Always("/loop", {.status = 302, .headers = {{"Location", "/loop"}}});
  server.Always("/file", {.status = 302, .headers = {{"Location", "file://localhost/etc/passwd"}}});
  // Among them are a redirect that leaves the web for a local file and a header whose line break
  // would start a second header.
  const WebRequest requests[] = {
      {.url = FakeServer::UnreachableAddress()},
      {.url = server.Address("/dropped")},
      {.url = server.Address("/long"), .maxResponseBytes = 100},
      {.url = server.Address("/loop")},
      {.url = server.Address("/file")},
      {.url = server.Address("/smuggled"), .headers = {{"A", "1\r\nB: 2"}}},
      {.url = "file://localhost/etc/passwd"},
      {.url = "no address"},
  };
  for (const WebRequest& request : requests) {
    const WebResponse response = Fetch(request);
    EXPECT_TRUE(response.connectionError) << request.url;
    // Nothing of a partial or refused answer leaks through, even where the server did send a
    // status.
    EXPECT_EQ(response.status, 0);
    EXPECT_EQ(response.body, "");
  }
}

TEST_F(WebRequestsTest, ASilentServerHoldsUpNothingElseAndIsAbandoned) {
  server.Always("/silent", ServerAnswer::Never());
  const auto cancelled = Slot<WebRequests>().Send({.url = server.Address("/silent")});
  const auto outlasting = Slot<WebRequests>().Send({.url = server.Address("/silent")});
  const auto limited = Slot<WebRequests>().Send({.url = server.Address("/silent"), .timeLimit = 5s});
  Slot<WebRequests>().WaitForAnswers(20ms);
  // Stops just short of the 5 s limit; the next step brings the total to 60 s.
  RunFor(4.9s);
  EXPECT_FALSE(limited.IsDone());
  RunFor(55.1s);
  EXPECT_EQ(limited.Result().connectionError, "No answer within 5 s");
  // Two requests are still hanging at this point, and a new one is answered all the same.
  EXPECT_EQ(Fetch({.url = server.Address("/other")}).status, 404);

  cancelled.Cancel();
  // The limited request has ended and the cancelled one leaves the count at once, so only the
  // outlasting one remains.
  EXPECT_EQ(Slot<WebRequests>().CountInFlight(), 1u);
  RunFrames();
  Restart();
  EXPECT_EQ(outlasting.Status(), TaskStatus::Cancelled);
}

TEST_F(WebRequestsTest, ANodeAndASceneMayBeDestroyedInTheMiddleOfARequest) {
  struct Caller : Component {
    // The result is written into the component after the wait, so the coroutine must be cancelled
    // before its component is destroyed. The address is taken by value and stays valid across the
    // wait.
    Task<> Call(std::string url) { body = (co_await Slot<WebRequests>().Send({.url = url})).body; }
    std::string body;
  };
  server.Always("/slow", {.body = "late", .delivery = ServerAnswer::Delivery::Held});
  Node& doomed = Scene().AddChild("doomed");
  Node& lasting = Slot<Stage>().Persistent().AddChild("lasting");
  std::vector<Task<>> calls;
  for (Node* node : {&doomed, &Scene(), &lasting}) calls.push_back(node->Add<Caller>().Call(server.Address("/slow")));
  Slot<WebRequests>().WaitForAnswers(0ms);
  // All three requests must have reached the server first, or the nodes would not be destroyed in
  // the middle of them.
  ASSERT_TRUE(RunInRealTimeUntil([&] { return server.Requests().size() == 3; }));

  doomed.Destroy();
  RunFrames();
  UnloadScene();
  // The answers are let go only after two of the three callers are gone.
  server.Release();
  ASSERT_TRUE(RunInRealTimeUntil([] { return Slot<WebRequests>().CountInFlight() == 0; }));

  EXPECT_EQ(calls[0].Status(), TaskStatus::Cancelled);
  EXPECT_EQ(calls[1].Status(), TaskStatus::Cancelled);
  EXPECT_EQ(lasting.Require<Caller>().body, "late");
}

TEST(UrlTest, SplitsAbsoluteAddressesOnly) {
  const auto url = Url::Parse("HTTPS://example.com:8/a/b.png?v=2/3#top");
  ASSERT_TRUE(url);
  EXPECT_EQ(url->path, "/a/b.png");
  // The scheme is put in lower case and the fragment is dropped. The slash in the query does not
  // become part of the path.
  EXPECT_EQ(url->Text(), "https://example.com:8/a/b.png?v=2/3");
  // Each lacks a scheme or a host, or has a space in one of them.
  for (const char* text : {"", "example.com", "/a/b", "http://", "http:///a", "://a", "a b://c", "http://a b"}) {
    EXPECT_FALSE(Url::Parse(text)) << text;
  }
  // Encoding works on UTF-8 bytes, so "é" becomes two escapes. A space turns into %20 and a real
  // plus into %2B, so the two cannot be confused.
  EXPECT_EQ(PercentEncode("a b+é~&"), "a%20b%2B%C3%A9~%26");
}

}  // namespace
}  // namespace zen
