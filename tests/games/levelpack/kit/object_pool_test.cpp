/*
 * Checks how a pool hands out and takes back nodes, and how a spawner uses a pool of its own.
 * Tests build small pools from the templates below, move objects between the board and a
 * container, and compare addresses to tell a reused object from a new one. Where the four games
 * differ, the expected result depends on the KitPolicy given to the pool. Destroyed nodes and the
 * spawner's timer are checked only after frames have run.
 */
#include "games/levelpack/kit/object_pool.h"

#include <vector>

#include "engine/canvas/image.h"
#include "games/levelpack/kit/kit_scene.h"

namespace zen::levelpack {
namespace {

using Behaviour = ObjectPool::PoolBehaviour;

// Counts Spawned calls, so a test can tell that a spawner announced the object exactly once.
class Spark : public SpawnObject {
 public:
  int spawned = 0;
  void Spawned() override { ++spawned; }
};

// The size appears twice: the builder sets it on the node, and the template carries it as its own
// last value.
const ObjectTemplate kBlock{"block",
                            [](Node& node) {
                              node.SetSize({40, 40});
                              node.Add<Image>();
                            },
                            {40, 40}};
const ObjectTemplate kSpark{"spark", [](Node& node) { node.Add<Spark>(); }};

// Counts how often it is enabled, which shows whether an object ran while it was still waiting in
// the pool.
class Runner : public Component {
 public:
  int enabled = 0;

 protected:
  void OnEnable() override { ++enabled; }
};

class ObjectPoolTest : public KitSceneTest {
 protected:
  Node& holder = Scene().AddChild("holder");
  Node& board = Scene().AddChild("board");
};

TEST_F(ObjectPoolTest, AMissMakesAnObjectAndTheEarliestFreeOneIsReusedFirst) {
  // Both ways of hiding must give the same reuse order, so the whole sequence runs once for each.
  for (const Behaviour behaviour : {Behaviour::ActiveFlag, Behaviour::FadeGroup}) {
    Node& container = ObjectPool::CreatePoolContainer(holder, "pool_container");
    EXPECT_FALSE(container.IsActiveSelf());
    // With nothing made in advance, the first GetObject has to miss.
    ObjectPool pool(kBlock, 0, container, behaviour, KitPolicy::BlockEscape());
    bool instantiated = false;
    Node& first = pool.GetObject(&board, &instantiated);
    EXPECT_TRUE(instantiated);
    EXPECT_EQ(first.Parent(), &board);
    Node& second = pool.GetObject(&board, &instantiated);
    EXPECT_NE(&first, &second);

    // Second goes back before first, yet first comes out first below: the order of making decides,
    // not the order of return.
    ObjectPool::ReturnObjectToPool(second);
    ObjectPool::ReturnObjectToPool(first);
    ObjectPool::ReturnObjectToPool(first);  // twice is once
    EXPECT_EQ(first.Parent(), &container);
    EXPECT_EQ(&pool.GetObject(&board, &instantiated), &first);
    EXPECT_FALSE(instantiated);
    // If the double return had listed first twice, it would come out here again instead of second.
    EXPECT_EQ(&pool.GetObject(&board, &instantiated), &second);
    EXPECT_FALSE(instantiated);
    EXPECT_EQ(pool.PoolObjects().size(), 2u);

    pool.ReturnAllObjectsToPool();
    // A repeated call finds every object free already and must leave it so.
    pool.ReturnAllObjectsToPool();
    for (PoolObject* item : pool.PoolObjects()) EXPECT_TRUE(item->IsInPool());
    container.Destroy();
    RunFrames();
  }
}

TEST_F(ObjectPoolTest, AnObjectWaitingInAHiddenContainerFirstRunsWhenItIsTaken) {
  Node& container = ObjectPool::CreatePoolContainer(holder, "pool_container");
  ObjectPool pool({"runner", [](Node& node) { node.Add<Runner>(); }}, 1, container, Behaviour::ActiveFlag,
                  KitPolicy::RollingBalls());
  // The object was made in advance under an inactive container, so OnEnable has not run yet.
  EXPECT_EQ(pool.PoolObjects().front()->GetNode().Get<Runner>()->enabled, 0);
  EXPECT_EQ(pool.GetObject(&board).Get<Runner>()->enabled, 1);
  // The first runner is still out, so this is a new one, and it too is enabled once and not a
  // second time on being handed over.
  EXPECT_EQ(pool.GetObject(&board).Get<Runner>()->enabled, 1);
}

TEST_F(ObjectPoolTest, EachModeHidesAFreeObjectItsOwnWay) {
  ObjectPool switched(kBlock, 1, holder, Behaviour::ActiveFlag, KitPolicy::BlockEscape());
  ObjectPool faded(kBlock, 1, holder, Behaviour::FadeGroup, KitPolicy::BlockEscape());
  // Both pools share holder, and switched was filled first, so its object is the first child
  // there.
  Node& off = *switched.PoolObjects().front()->GetNode().Parent()->Children().front();
  EXPECT_FALSE(off.IsActiveSelf());
  Node& shown = faded.GetObject(&board);
  const auto& group = *shown.Get<FadeGroup>();
  EXPECT_TRUE(shown.IsActiveSelf());
  EXPECT_EQ(group.Alpha(), 1);
  EXPECT_TRUE(group.Interactable());
  EXPECT_TRUE(group.BlocksPointers());
  ObjectPool::ReturnObjectToPool(shown);
  // In this mode the node stays active while free; zero alpha and the two pointer flags do the
  // hiding.
  EXPECT_TRUE(shown.IsActiveSelf());
  EXPECT_EQ(group.Alpha(), 0);
  EXPECT_FALSE(group.Interactable());
  EXPECT_FALSE(group.BlocksPointers());
}

TEST_F(ObjectPoolTest, OnlyRollingBallsMovesAReturnedObjectToTheOrigin) {
  for (const KitPolicy* policy : {&KitPolicy::BlockEscape(), &KitPolicy::RollingBalls()}) {
    ObjectPool pool(kBlock, 0, holder, Behaviour::ActiveFlag, *policy);
    Node& ball = pool.GetObject(&board);
    // A position away from the origin is needed, or a pool that leaves it alone would look the
    // same as one that resets it.
    ball.SetWorldPosition({300, 200});
    ObjectPool::ReturnObjectToPool(ball);
    const bool atOrigin = ball.WorldPosition() == Vec2{0, 0};
    EXPECT_EQ(atOrigin, policy->poolReturnZeroesPosition) << policy->name;
  }
}

TEST_F(ObjectPoolTest, ChildrenGoBackLastFirstAndAStrangerIsOnlyNoted) {
  ObjectPool pool(kBlock, 0, holder, Behaviour::ActiveFlag, KitPolicy::HexBlocks());
  Node& a = pool.GetObject(&board);
  Node& b = pool.GetObject(&board);
  board.AddChild("label");
  // The label is the last child, so it is met first; a and b must still go back after it has been
  // logged.
  ObjectPool::ReturnChildObjectsToPool(board);
  EXPECT_TRUE(Logged("[ObjectPool] ReturnToPool: The node label does not belong to any pool."));
  // Returned last first: the free list is still taken in order of making.
  EXPECT_EQ(&pool.GetObject(&board), &a);
  EXPECT_EQ(&pool.GetObject(&board), &b);

  // Forgotten objects stay as they are; the pool makes new ones.
  pool.DestroyAllObjects();
  RunFrames();
  // The pool lets go by taking its PoolObject component off the node, while the node itself stays
  // active on the board.
  EXPECT_EQ(a.Get<PoolObject>(), nullptr);
  EXPECT_TRUE(a.IsActiveSelf());
  bool instantiated = false;
  pool.GetObject(&board, &instantiated);
  EXPECT_TRUE(instantiated);

  // An object that the scene destroyed is passed over.
  Node& doomed = pool.GetObject(&board);
  ObjectPool::ReturnObjectToPool(doomed);
  doomed.Destroy();
  RunFrames();
  // Two objects were made since the pool was emptied; with doomed gone, one is left.
  EXPECT_EQ(pool.PoolObjects().size(), 1u);
  EXPECT_NE(&pool.GetObject(&board, &instantiated), &doomed);
}

TEST_F(ObjectPoolTest, ASpawnerSpawnsInItsFirstFrameThenOncePerRate) {
  auto& spawner = Scene().AddChild("spawner").Add<ObjectSpawner>(kSpark, 1.0f, KitPolicy::BlockEscape());
  RunFrames();
  ASSERT_NE(spawner.SpawnObjectPool(), nullptr);
  EXPECT_EQ(spawner.SpawnObjectPool()->PoolObjects().size(), 1u);
  RunFor(0.9s);
  EXPECT_EQ(spawner.SpawnObjectPool()->PoolObjects().size(), 1u);
  // 0.9 s plus 0.2 s passes the rate of 1 s once, hence exactly one more object.
  RunFor(0.2s);
  EXPECT_EQ(spawner.SpawnObjectPool()->PoolObjects().size(), 2u);

  // A frame longer than the rate spawns once, and the timer starts again from the rate.
  auto& quick = Scene().AddChild("quick").Add<ObjectSpawner>(kSpark, 0.001f, KitPolicy::BlockEscape());
  RunFrames(10);
  // Ten frames give ten objects. Catching up on the missed time would give far more.
  EXPECT_EQ(quick.SpawnObjectPool()->PoolObjects().size(), 10u);
}

TEST_F(ObjectPoolTest, ASpawnObjectFadesInAndGoesBackFreeWhenFadedOut) {
  // The long rate keeps a second spawn out of the time this test runs.
  auto& spawner = Scene().AddChild("spawner").Add<ObjectSpawner>(kSpark, 100.0f, KitPolicy::DotConnect());
  RunFrames();
  auto& spark = *spawner.SpawnObjectPool()->PoolObjects().front()->GetNode().Get<Spark>();
  EXPECT_EQ(spark.spawned, 1);
  EXPECT_EQ(spark.ParentRectT(), &spawner.GetNode());
  spark.FadeIn(0.5f);
  EXPECT_EQ(spark.GetNode().Get<FadeGroup>()->Alpha(), 0);
  RunFor(0.6s);
  EXPECT_EQ(spark.GetNode().Get<FadeGroup>()->Alpha(), 1);
  spark.FadeOut(0.5f);
  RunFor(0.6s);
  // Nobody returns the spark by hand: the end of FadeOut does it.
  EXPECT_TRUE(spark.GetNode().Get<PoolObject>()->IsInPool());
  EXPECT_EQ(spark.GetNode().Get<FadeGroup>()->Alpha(), 0);
  // The spawner's own node is the pool's container, so the parent is the same in use and free.
  EXPECT_EQ(spark.GetNode().Parent(), &spawner.GetNode());
}

}  // namespace
}  // namespace zen::levelpack
