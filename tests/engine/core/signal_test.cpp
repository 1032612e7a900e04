/*
 * Raises signals whose handlers connect, disconnect, throw, or destroy other owners and even the
 * signal itself. A raise works through the handlers it began with, leaving out those whose owner
 * has gone. References and tied callbacks follow the life of their target in the same way.
 */
#include "engine/core/signal.h"

#include "support/engine/engine_test.h"

namespace zen {
namespace {

using testing::ElementsAre;
using SignalTest = EngineTest;

TEST_F(SignalTest, ARaiseSurvivesWhateverItsHandlersDo) {
  auto signal = std::make_unique<Signal<int>>();
  auto shortLived = std::make_unique<Object>();
  std::vector<int> calls;
  signal->Connect(*this, [&](int value) {
    calls.push_back(value);
    // Connected while the raise is under way, so it is not called by it: no -1 appears in the
    // calls.
    signal->Connect(*this, [&] { calls.push_back(-1); });
    // Destroys the owner of the next handler before its turn, which must then be skipped: no -2
    // appears.
    shortLived.reset();
    // Destroys the signal from inside its own raise; the last handler still runs and adds 7 + 1.
    signal.reset();
    throw std::runtime_error("rude");
  });
  signal->Connect(*shortLived, [&] { calls.push_back(-2); });
  signal->Connect(*this, [&](int value) { calls.push_back(value + 1); });

  signal->Raise(7);
  EXPECT_THAT(calls, ElementsAre(7, 8));
  EXPECT_THAT(TakeUnhandled(), ElementsAre("rude"));
}

struct Listener : Object {
  std::vector<std::string>* heard;
  explicit Listener(std::vector<std::string>* trace) : heard(trace) {}
  void Ping(int) { heard->push_back("ping"); }
  void Pong() { heard->push_back("pong"); }
};

TEST_F(SignalTest, AHandlerCanBeLeftByItsMethodOrConnectionFromLaterRaisesOn) {
  std::vector<std::string> heard;
  Listener listener(&heard);
  auto signal = std::make_unique<Signal<int>>();
  Connection once;
  once = signal->Connect(*this, [&] {
    heard.push_back("once");
    // Disconnects the handler that is running, whose captures must stay usable for the line after
    // it.
    once.Disconnect();
    // Left during the raise: the raise under way still calls it.
    signal->Disconnect(listener, &Listener::Pong);
  });
  signal->Connect(listener, &Listener::Ping);
  signal->Connect(listener, &Listener::Pong);
  signal->Connect(listener, &Listener::Ping);

  signal->Raise(1);
  EXPECT_THAT(heard, ElementsAre("once", "ping", "pong", "ping"));
  heard.clear();

  // Ping was connected twice, and one Disconnect takes away one connection, so a single ping is
  // left.
  signal->Disconnect(listener, &Listener::Ping);
  signal->Disconnect(listener, &Listener::Pong);
  signal->Raise(2);
  EXPECT_THAT(heard, ElementsAre("ping"));

  const Connection outlived = signal->Connect(listener, &Listener::Pong);
  signal.reset();
  // Disconnecting after the signal has gone must do no harm.
  Connection(outlived).Disconnect();
}

TEST_F(SignalTest, ReferencesAndTiedCallbacksEndWithTheirTarget) {
  auto target = std::make_unique<Object>();
  const Ref<Object> reference = *target;
  int calls = 0;
  const std::function<void(int)> callback = Tied(*target, [&](int step) { calls += step; });
  callback(1);
  target.reset();
  // The target has gone, so this call does nothing; otherwise the sum would be 11.
  callback(10);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(reference);
  EXPECT_THROW(*reference, MissingObjectError);
}

}  // namespace
}  // namespace zen
