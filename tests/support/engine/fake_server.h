#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zen {

struct ServedRequest {
  std::string method, path;
  std::string target;  ///< The path with its query, as it was sent.
  std::map<std::string, std::string> headers;
  std::string body;
};

struct ServerAnswer {
  enum class Delivery {
    Whole,
    Dropped,  ///< The connection is closed before the answer is complete.
    Held,     ///< Nothing is sent until FakeServer::Release().
  };

  int status = 200;
  std::string body;
  std::map<std::string, std::string> headers;
  Delivery delivery = Delivery::Whole;

  static ServerAnswer Garbage() { return {.body = std::string("<html>\xff\xfe\0{\"", 11)}; }
  static ServerAnswer Dropped() { return {.delivery = Delivery::Dropped}; }
  static ServerAnswer Never() { return {.delivery = Delivery::Held}; }
};

/// A real HTTP server on a free loopback port. It records every request, and answers 404 where it has no script.
class FakeServer {
 public:
  /// Runs on the server's threads, one call at a time, and must not call the server.
  using Handler = std::function<ServerAnswer(const ServedRequest&)>;

  FakeServer();
  ~FakeServer();

  /// An address at which every connection is refused.
  static std::string UnreachableAddress() { return "http://127.0.0.1:1"; }
  std::string Address(std::string_view path = "") const;

  /// Sets the standing answer of a path.
  void Always(std::string path, ServerAnswer answer);
  void Handle(std::string path, Handler handler);
  /// Queues an answer that is given once, before the standing one.
  void Once(std::string path, ServerAnswer answer);
  /// Sends the answers that are being held now.
  void Release();

  std::vector<ServedRequest> Requests() const;
  std::vector<ServedRequest> Requests(std::string_view path) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace zen
