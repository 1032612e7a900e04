/*
 * Checks the rules for which levels and packs a player may open, on plain values without a scene.
 * Progress keeps one number for a pack, the index of the last completed level, and the open,
 * locked and completed levels as well as the completion share follow from it. The tests go from
 * that number through its saved form to the locks on whole packs. The save test alone runs on the
 * engine fixture, because it reads the log.
 */
#include "games/levelpack/packs/progress.h"

#include <gtest/gtest.h>

#include "engine/core/json.h"
#include "support/engine/engine_test.h"

namespace zen::levelpack {
namespace {

// Stands in for a game's level type: it has the constructor that takes a level's source and keeps
// nothing, for these tests use no level's content.
struct Level {
  Level(LevelSource, std::string, int) {}
};

PackInfo<Level> Pack(std::string id, PackUnlockType type, int amount, int levels = 0) {
  PackInfo<Level> pack;
  pack.packId = std::move(id);
  pack.unlockType = type;
  pack.unlockAmount = amount;
  // The sources stay empty, since completion needs just their number.
  pack.levelFiles.resize(levels);
  return pack;
}

TEST(PackProgressTest, TheLevelAfterTheLastCompletedIsTheLastOpenOne) {
  PackProgress progress;
  EXPECT_FALSE(progress.IsLevelLocked("p", 0));
  EXPECT_TRUE(progress.IsLevelLocked("p", 1));
  EXPECT_EQ(progress.NumCompleted("p"), 0);

  // Indices start at 0, so index 6 means seven completed levels: 7 is open and 8 is locked. The
  // lower index that follows must not take progress back.
  progress.SetCompleted("p", 6);
  progress.SetCompleted("p", 4);  // a replay of an earlier level
  EXPECT_EQ(progress.LastCompleted("p"), 6);
  EXPECT_TRUE(progress.IsLevelCompleted("p", 4));
  EXPECT_FALSE(progress.IsLevelCompleted("p", 7));
  EXPECT_FALSE(progress.IsLevelLocked("p", 7));
  EXPECT_TRUE(progress.IsLevelLocked("p", 8));
  EXPECT_EQ(progress.NumCompleted("p"), 7);
  EXPECT_FALSE(progress.LastCompleted("q"));

  // Seven of 28 levels are a quarter. The pack without levels below must give 0, not a division by
  // zero.
  PackInfo<Level> pack = Pack("p", PackUnlockType::None, 0, 28);
  EXPECT_FLOAT_EQ(PackCompletion(progress, pack), 0.25f);
  EXPECT_FLOAT_EQ(PackCompletion(progress, Pack("q", PackUnlockType::None, 0)), 0.0f);
}

using PackProgressSaveTest = EngineTest;

TEST_F(PackProgressSaveTest, TheSavedListReadsBackAndPassesOverWhatDoesNotRead) {
  PackProgress progress;
  progress.SetCompleted("b", 2);
  progress.SetCompleted("a", 0);
  const Json saved = progress.Save();
  // The entries keep the order in which the packs were first completed, "b" before "a", and are
  // not sorted by id.
  EXPECT_EQ(saved.dump(), R"([{"pack_id":"b","last_completed_level":2},{"pack_id":"a","last_completed_level":0}])");
  EXPECT_EQ(PackProgress::Load(saved).Save(), saved);

  // One entry is good. The other four, an id that is a number, an entry that is no object, a
  // negative level and a level that is text, are each logged once and passed over without losing
  // the good one.
  const PackProgress damaged = PackProgress::Load(ParseJson(
      R"([{"pack_id": "a", "last_completed_level": 3}, {"pack_id": 5}, 7, {"pack_id": "c", "last_completed_level": -4},
          {"pack_id": "d", "last_completed_level": "x"}])"));
  EXPECT_EQ(damaged.LastCompleted("a"), 3);
  EXPECT_FALSE(damaged.LastCompleted("c"));
  EXPECT_FALSE(damaged.LastCompleted("d"));
  EXPECT_EQ(CountLogged("Passing over a last completed level"), 4);

  // No saved value at all and a value of the wrong kind both load as an empty list.
  EXPECT_EQ(PackProgress::Load(Json()).Save(), Json::array());
  EXPECT_EQ(PackProgress::Load(ParseJson(R"({"a": 1})")).Save(), Json::array());
  EXPECT_TRUE(Logged("The last completed levels are not a list"));
}

TEST(PackLocksTest, StarsAreAThresholdAndCoinsPacksOpenOnceBought) {
  const PackInfo<Level> stars = Pack("s", PackUnlockType::Stars, 4);
  const PackInfo<Level> coins = Pack("c", PackUnlockType::Coins, 10);
  auto odd = Pack("o", PackUnlockType::None, 3);
  // A type that is none of the known ones leaves the pack open, even with an amount of 3 and no
  // stars.
  odd.unlockType = static_cast<PackUnlockType>(9);
  const std::set<std::string, std::less<>> none, bought{"c"};
  EXPECT_TRUE(IsPackLocked(stars, 3, none, CoinsPacks::Bought));
  EXPECT_FALSE(IsPackLocked(stars, 4, none, CoinsPacks::Bought));
  // A hundred stars do not open a coins pack; its id in the bought set does, or the `Open` rule
  // for the whole game.
  EXPECT_TRUE(IsPackLocked(coins, 100, none, CoinsPacks::Bought));
  EXPECT_FALSE(IsPackLocked(coins, 0, bought, CoinsPacks::Bought));
  EXPECT_FALSE(IsPackLocked(coins, 0, none, CoinsPacks::Open));
  EXPECT_FALSE(IsPackLocked(odd, 0, none, CoinsPacks::Bought));
}

TEST(PackLocksTest, TheNewlyOpenedPackIsTheLastAtExactlyThatPrice) {
  Catalogue<Level> catalogue(2);
  catalogue[0].bundleName = "square";
  catalogue[0].packInfos = {Pack("s4", PackUnlockType::Stars, 4), Pack("c4", PackUnlockType::Coins, 4)};
  catalogue[1].bundleName = "hexagon";
  catalogue[1].packInfos = {Pack("h4", PackUnlockType::Stars, 4), Pack("h9", PackUnlockType::Stars, 9)};

  // "s4" and "h4" both cost four stars, and the later bundle wins. Five stars match no price
  // exactly, so nothing counts as newly opened although "s4" and "h4" are open by then.
  EXPECT_EQ(NewlyOpenedPack(catalogue, 4)->packId, "h4");
  EXPECT_EQ(NewlyOpenedPack(catalogue, 9)->packId, "h9");
  EXPECT_EQ(NewlyOpenedPack(catalogue, 5), nullptr);
  const auto squareOnly = [](const BundleInfo<Level>& bundle) { return bundle.bundleName == "square"; };
  // "c4" stands after "s4" at the same amount but is a coins pack, so it is passed over.
  EXPECT_EQ(NewlyOpenedPack<Level>(catalogue, 4, squareOnly)->packId, "s4");
  EXPECT_EQ(NewlyOpenedPack<Level>(catalogue, 9, squareOnly), nullptr);
}

}  // namespace
}  // namespace zen::levelpack
