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
    signal->Connect(*this, [&] { calls.push_back(-1); });
    shortLived.reset();
    signal.reset();
    throw std::runtime_error("rude");
  });
  signal->Connect(*shortLived, [&] { calls.push_back(-2); });
  signal->Connect(*this, [&](int value) { calls.push_back(value + 1); });

  signal->Raise(7);
  EXPECT_THAT(calls, ElementsAre(7, 8));
  EXPECT_THAT(TakeUnhandled(), ElementsAre("rude"));
}

TEST_F(SignalTest, ReferencesAndTiedCallbacksEndWithTheirTarget) {
  auto target = std::make_unique<Object>();
  const Ref<Object> reference = *target;
  int calls = 0;
  const std::function<void(int)> callback = Tied(*target, [&](int step) { calls += step; });
  callback(1);
  target.reset();
  callback(10);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(reference);
  EXPECT_THROW(*reference, MissingObjectError);
}

}  // namespace
}  // namespace zen
