/*
 * Checks two ways to reach a single shared object: one is constructed on first use, the other is a
 * scene component that registers itself and is initialised when first read.
 */
#include "datakit/lazy_manager_singleton.h"
#include "datakit/singleton_lazy_creator.h"
#include "engine/scene/node.h"
#include "support/engine/engine_test.h"

namespace zen {
namespace {

int made = 0;

class ProgressionEvents : public SingletonLazyCreator<ProgressionEvents> {
 public:
  ProgressionEvents() { ++made; }
};

class Catalogue : public LazyManagerSingleton<Catalogue> {
 public:
  int initialised = 0;

 protected:
  void Initialize() override { ++initialised; }
};

class SingletonsTest : public EngineTest {};

TEST_F(SingletonsTest, ALazyInstanceIsMadeOnceOnFirstUse) {
  made = 0;
  ProgressionEvents& first = ProgressionEvents::Instance();
  EXPECT_EQ(&ProgressionEvents::Instance(), &first);
  // An object made directly counts in made but does not replace the shared one.
  ProgressionEvents apart;
  EXPECT_EQ(made, 2);
  EXPECT_EQ(&ProgressionEvents::Instance(), &first);
}

TEST_F(SingletonsTest, TheFirstComponentRegistersAndIsInitialisedOnItsFirstRead) {
  EXPECT_FALSE(Catalogue::Instance());
  Node& node = Scene().AddChild("catalogue");
  auto& first = node.Add<Catalogue>();
  auto& second = Scene().AddChild("another").Add<Catalogue>();
  EXPECT_EQ(first.initialised, 0);
  EXPECT_EQ(Catalogue::Instance().Get(), &first);
  // A second read returns the same component without initialising it again.
  EXPECT_EQ(Catalogue::Instance().Get(), &first);
  EXPECT_EQ(first.initialised, 1);
  EXPECT_EQ(second.initialised, 0);

  node.Destroy();
  RunFrames();
  EXPECT_FALSE(Catalogue::Instance());
  // The place is free again, so the newcomer takes it although second is older. Initialize already
  // ran for first and is not called for third.
  auto& third = Scene().AddChild("third").Add<Catalogue>();
  EXPECT_EQ(Catalogue::Instance().Get(), &third);
  EXPECT_EQ(third.initialised, 0);
}

}  // namespace
}  // namespace zen
