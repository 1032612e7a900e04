/*
 * Registers record types under ids and creates them through a pointer to their base. An id is the
 * type's own name unless one is given.
 */
#include "engine/core/record_factory.h"

#include <gtest/gtest.h>

namespace zen {
namespace {

struct Reward {
  virtual ~Reward() = default;
  virtual int Coins() const = 0;
};
struct CoinsReward : Reward {
  int amount = 5;
  int Coins() const override { return amount; }
};
struct HintReward : Reward {
  int Coins() const override { return 0; }
};

TEST(RecordFactoryTest, MakesTheRecordThatAnIdNamesWithItsDefaults) {
  RecordFactory<Reward> factory;
  factory.Register<CoinsReward>();
  factory.Register<HintReward>("hint");

  EXPECT_EQ(RecordFactory<Reward>::IdOf<CoinsReward>(), "CoinsReward");
  EXPECT_EQ(factory.Create("CoinsReward")->Coins(), 5);
  EXPECT_NE(dynamic_cast<HintReward*>(factory.Create("hint").get()), nullptr);
  // An id given at registration takes the place of the type's name and is no addition to it.
  EXPECT_FALSE(factory.Knows("HintReward"));
  EXPECT_EQ(factory.Create("HintReward"), nullptr);

  // Registering a known id again replaces its type, so 5 coins become 0.
  factory.Register<HintReward>("CoinsReward");
  EXPECT_EQ(factory.Create("CoinsReward")->Coins(), 0);
}

}  // namespace
}  // namespace zen
