/*
 * Checks values that tell listeners when they change, and calculated values that follow such
 * sources. A write first compares old and new, then raises three events in a fixed order. The
 * fixture writes what its handlers hear into heard_, so the order of the entries is the order of
 * the calls. Several tests change or connect something from inside a handler, or let one throw.
 */
#include "datakit/value_observed.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "support/engine/engine_test.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Record {
  int score = 0;
};

class ValueObservedTest : public EngineTest {
 protected:
  // Connects a handler to each of the three events. The first notes both the argument and the
  // value held at that moment, because the two differ when a handler has written again. The value
  // is captured by reference and must stay alive while it can raise.
  template <class T>
  void Listen(ValueObserved<T>& value) {
    value.OnChange().Connect(*this, [this, &value](const T& now) {
      heard_.push_back(fmt::format("change {} (holds {})", Show(now), Show(value.Value())));
    });
    value.OnChangeWithPrev().Connect(*this, [this](const T& now, const T& before) {
      heard_.push_back(fmt::format("{} from {}", Show(now), Show(before)));
    });
    value.OnChangeObserved().Connect(*this, [this] { heard_.push_back("observed"); });
  }

  template <class T>
  static std::string Show(const T& value) {
    // Picks smart pointers by their get(), so null can be shown as a word instead of being
    // dereferenced.
    if constexpr (requires { value.get(); }) {
      return value ? std::to_string(value->score) : "null";
    } else {
      return fmt::format("{}", value);
    }
  }

  std::vector<std::string> heard_;
};

struct Counter : Object {
  int count = 0;
  void Count() { ++count; }
};

TEST_F(ValueObservedTest, RaisesItsThreeEventsInOrderAfterEachRealChangeOnly) {
  IntObserved count{1};
  Listen(count);
  count.SetValue(1);
  EXPECT_THAT(heard_, IsEmpty());
  count.SetValue(2);
  EXPECT_THAT(heard_, ElementsAre("change 2 (holds 2)", "2 from 1", "observed"));

  StringObserved text{"abc"};
  Listen(text);
  heard_.clear();
  // Builds an equal text in a new string: content decides, not the object.
  text.SetValue(std::string("ab") + "c");
  EXPECT_THAT(heard_, IsEmpty());
}

TEST_F(ValueObservedTest, NumbersAreEqualAsNumbersWithNanEqualToItself) {
  DoubleObserved number{std::numeric_limits<double>::quiet_NaN()};
  Listen(number);
  number.SetValue(std::numeric_limits<double>::quiet_NaN());
  number.SetValue(0.0);
  heard_.clear();
  // The two zeros compare equal as numbers, so the change of sign raises nothing.
  number.SetValue(-0.0);
  EXPECT_THAT(heard_, IsEmpty());
}

TEST_F(ValueObservedTest, ARecordChangesByIdentityNotByContent) {
  ValueObserved<std::shared_ptr<Record>> record{nullptr};
  Listen(record);
  record.SetValue(nullptr);
  EXPECT_THAT(heard_, IsEmpty());

  const auto first = std::make_shared<Record>(3);
  record.SetValue(first);
  record.SetValue(first);
  // Equal content in a new object is a change, while writing the same pointer again was not. Three
  // changes give nine entries.
  record.SetValue(std::make_shared<Record>(3));
  record.SetValue(nullptr);
  EXPECT_THAT(heard_, ElementsAre("change 3 (holds 3)", "3 from null", "observed",  //
                                  "change 3 (holds 3)", "3 from 3", "observed",     //
                                  "change null (holds null)", "null from 3", "observed"));
}

TEST_F(ValueObservedTest, AHandlerSubscribedTwiceRunsTwiceAndLeavesOneSubscriptionAtATime) {
  BoolObserved flag{false};
  Counter counter;
  // Disconnecting a handler that is not connected does nothing.
  flag.OnChangeObserved().Disconnect(counter, &Counter::Count);
  flag.OnChangeObserved().Connect(counter, &Counter::Count);
  flag.OnChangeObserved().Connect(counter, &Counter::Count);
  flag.SetValue(true);
  EXPECT_EQ(counter.count, 2);
  // Removes one of the two subscriptions, so the next change adds 1 to the 2 already counted.
  flag.OnChangeObserved().Disconnect(counter, &Counter::Count);
  flag.SetValue(false);
  EXPECT_EQ(counter.count, 3);
}

TEST_F(ValueObservedTest, ANestedWriteRunsWholeAndTheOuterOneFinishesWithItsOwnArguments) {
  IntObserved count{0};
  count.OnChange().Connect(*this, [&](int now) {
    // The condition also ends the recursion, since the nested write arrives with 2. This handler
    // is connected before the listeners, so they hear all of the change to 2 first and then the
    // change to 1, while the value already holds 2.
    if (now == 1) count.SetValue(2);
  });
  Listen(count);
  count.SetValue(1);
  EXPECT_EQ(count.Value(), 2);
  EXPECT_THAT(heard_, ElementsAre("change 2 (holds 2)", "2 from 1", "observed",  //
                                  "change 1 (holds 2)", "1 from 0", "observed"));
}

TEST_F(ValueObservedTest, AHandlerConnectedDuringARaiseHearsOnlyLaterOnesAndAThrowingOneIsLogged) {
  IntObserved count{0};
  int late = 0;
  count.OnChange().Connect(*this, [&] {
    // Each raise adds one more handler, which must wait for the next raise. After two writes only
    // the handler from the first has run, so late is 1.
    count.OnChange().Connect(*this, [&] { ++late; });
    throw std::runtime_error("view gone");
  });
  Listen(count);
  count.SetValue(1);
  EXPECT_EQ(late, 0);
  // The exception does not stop the raise: the listeners connected later still hear their three
  // events.
  EXPECT_EQ(heard_.size(), 3u);
  EXPECT_THAT(TakeUnhandled(), ElementsAre(testing::HasSubstr("view gone")));
  count.SetValue(2);
  EXPECT_EQ(late, 1);
  // The first handler threw again on the second write; this takes that entry out.
  TakeUnhandled();
}

TEST_F(ValueObservedTest, ACalculatedValueFollowsItsSourcesOnceItHasAFunction) {
  IntObserved a{1}, b{2};
  ValueCalculated<int> sum{0};
  int computed = 0;
  // Naming a twice subscribes to it twice, so a change of a later computes the sum two times.
  sum.Depend(a, b, a);
  a.SetValue(5);
  // The qualified call reads the stored value; the plain Value() would compute it anew.
  EXPECT_EQ(sum.ValueObserved<int>::Value(), 0);

  // Func computes at once, 5 + 2 = 7, whereas SetFunction further down just stores the function
  // and leaves the value at 16.
  sum.Func([&] {
    ++computed;
    return a.Value() + b.Value();
  });
  EXPECT_EQ(sum.ValueObserved<int>::Value(), 7);
  computed = 0;
  a.SetValue(6);
  EXPECT_EQ(computed, 2);
  EXPECT_EQ(sum.ValueObserved<int>::Value(), 8);

  sum.ClearDepends();
  b.SetValue(10);
  EXPECT_EQ(sum.ValueObserved<int>::Value(), 8);
  Listen(sum);
  // Without sources the stored 8 was out of date. Reading computes 6 + 10 = 16 and raises the
  // events as a write does.
  EXPECT_EQ(sum.Value(), 16);
  EXPECT_THAT(heard_, ElementsAre("change 16 (holds 16)", "16 from 8", "observed"));

  sum.SetFunction([] { return -1; });
  EXPECT_EQ(sum.ValueObserved<int>::Value(), 16);
}

TEST_F(ValueObservedTest, AFailingFunctionReachesTheReaderAndIsLoggedWhenASourceTriggersIt) {
  IntObserved source{1};
  ValueCalculated<int> broken{0};
  broken.Depend(source).SetFunction([]() -> int { throw std::runtime_error("no value"); });
  // A reader gets the exception itself; a write to the source does not throw but leaves it in the
  // log.
  EXPECT_THROW(broken.Value(), std::runtime_error);
  source.SetValue(2);
  EXPECT_THAT(TakeUnhandled(), ElementsAre(testing::HasSubstr("no value")));
}

TEST_F(ValueObservedTest, ACalculatedValueOutlivesASourceThatGoesFirst) {
  ValueCalculated<int> copy{0};
  {
    IntObserved source{1};
    copy.Depend(source).Func([&] { return source.Value(); });
    source.SetValue(3);
  }
  // The old function refers to the destroyed source, so it must be replaced before the next read.
  // With none set, Value() returns the stored 3.
  copy.SetFunction({});
  copy.ClearDepends();
  EXPECT_EQ(copy.Value(), 3);
}

}  // namespace
}  // namespace zen
