/*
 * Runs an HTTP server on its own thread and answers from scripts that the test sets. A request is
 * first recorded, then gets the oldest queued answer of its path, else what the standing handler
 * returns, else 404. One mutex guards the scripts, the records and the flags for waiting, since
 * the test and the server's threads share them.
 */
#include "support/engine/fake_server.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

namespace zen {

struct FakeServer::State {
  // The caller holds the mutex, and the handler runs under it. A handler that called back into the
  // server would lock the same mutex twice.
  ServerAnswer Choose(const ServedRequest& request) {
    if (auto& queued = once[request.path]; !queued.empty()) {
      ServerAnswer answer = std::move(queued.front());
      queued.pop_front();
      return answer;
    }
    const auto handler = standing.find(request.path);
    return handler == standing.end() ? ServerAnswer{.status = 404} : handler->second(request);
  }

  void Serve(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    // Recorded before the answer is chosen, so a held request already shows in Requests().
    requests.push_back(
        {request.method, request.path, request.target, {request.headers.begin(), request.headers.end()}, request.body});
    const ServerAnswer answer = Choose(requests.back());
    if (answer.delivery == ServerAnswer::Delivery::Held) {
      // The wait gives up the mutex, so other requests are served meanwhile. Each waiter compares
      // with the count it found on arrival: one that arrives at 1 ignores the release that made it
      // 1 and goes on at 2.
      released.wait(lock, [&, before = releases] { return stopping || releases != before; });
    }
    response.status = answer.status;
    response.headers.insert(answer.headers.begin(), answer.headers.end());
    if (answer.delivery == ServerAnswer::Delivery::Dropped) {
      // Promises one byte and then gives up without sending it, so the client sees a body cut
      // short. The scripted body is not used.
      response.set_content_provider(1, "application/json", [](auto&&...) { return false; });
    } else {
      response.set_content(answer.body, "application/json");
    }
  }

  httplib::Server server;
  std::thread listener;
  int port = 0;

  std::mutex mutex;
  std::condition_variable released;
  int releases = 0;
  bool stopping = false;
  std::map<std::string, Handler> standing;
  std::map<std::string, std::deque<ServerAnswer>> once;
  std::vector<ServedRequest> requests;
};

FakeServer::FakeServer() : state_(std::make_unique<State>()) {
  httplib::Server& server = state_->server;
  const httplib::Server::Handler serve = std::bind_front(&State::Serve, state_.get());
  server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
  // An idle connection that is kept alive would hold up the stop.
  server.set_keep_alive_max_count(1).set_keep_alive_timeout(1).set_tcp_nodelay(true);
  // The default lets several servers share a port, and tests run side by side.
  server.set_socket_options([](auto) {});
  // Binding comes before the thread starts, so the port is known, and a failure can throw with no
  // thread to join.
  state_->port = server.bind_to_any_port("127.0.0.1");
  if (state_->port < 0) throw std::runtime_error("The fake server found no free port");
  state_->listener = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

FakeServer::~FakeServer() {
  {
    // The lock ends with this block. Held answers need the mutex to wake and finish, and the join
    // below would otherwise wait for them forever.
    const std::scoped_lock lock(state_->mutex);
    state_->stopping = true;
  }
  state_->released.notify_all();
  state_->server.stop();
  state_->listener.join();
}

std::string FakeServer::Address(std::string_view path) const {
  return fmt::format("http://127.0.0.1:{}{}", state_->port, path);
}

void FakeServer::Always(std::string path, ServerAnswer answer) {
  Handle(std::move(path), [answer](const ServedRequest&) { return answer; });
}

void FakeServer::Handle(std::string path, Handler handler) {
  const std::scoped_lock lock(state_->mutex);
  // Replaces the path's former handler; queued answers still go first.
  state_->standing[std::move(path)] = std::move(handler);
}

void FakeServer::Once(std::string path, ServerAnswer answer) {
  const std::scoped_lock lock(state_->mutex);
  state_->once[std::move(path)].push_back(std::move(answer));
}

void FakeServer::Release() {
  const std::scoped_lock lock(state_->mutex);
  ++state_->releases;
  state_->released.notify_all();
}

std::vector<ServedRequest> FakeServer::Requests() const {
  const std::scoped_lock lock(state_->mutex);
  return state_->requests;
}

std::vector<ServedRequest> FakeServer::Requests(std::string_view path) const {
  auto requests = Requests();
  // Compares without the query, so "/a" also finds a request sent to "/a?x=1".
  std::erase_if(requests, [&](const ServedRequest& request) { return request.path != path; });
  return requests;
}

}  // namespace zen
