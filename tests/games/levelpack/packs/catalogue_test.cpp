/*
 * Checks how packs of levels are described, priced and turned into level objects. A description is
 * read from the resources, BuildCatalogue makes bundles and packs from it, and each pack creates
 * its levels when they are first asked for. The level type is a template argument, so a small
 * stand-alone type serves here in place of a game's own.
 */
#include "games/levelpack/packs/catalogue.h"

#include <gtest/gtest.h>

#include "engine/system/resources.h"
#include "games/levelpack/packs/catalogue_file.h"
#include "support/engine/engine_test.h"

namespace zen::levelpack {
namespace {

/// A level of a game to come: it keeps its source and reads it when asked.
struct TextLevel {
  // A pack creates its levels with these three arguments, the index counting from 0 within the
  // pack.
  TextLevel(LevelSource source, std::string packId, int index)
      : source(std::move(source)), packId(std::move(packId)), index(index) {}
  LevelSource source;
  std::string packId;
  int index;
};

PackInfo<TextLevel> Pack(std::string id, PackUnlockType type, int amount) {
  PackInfo<TextLevel> pack;
  pack.packId = std::move(id);
  pack.unlockType = type;
  pack.unlockAmount = amount;
  return pack;
}

TEST(CatalogueTest, LevelsAreMadeOnFirstUseAndReadNothingYet) {
  int reads = 0;
  PackInfo<TextLevel> pack = Pack("p", PackUnlockType::None, 0);
  // Each entry is a function, and the comma counts the read before giving the text, so any early
  // reading would show in the count.
  for (int i = 0; i < 3; ++i) pack.levelFiles.push_back([&reads, i] { return ++reads, std::to_string(i); });
  EXPECT_FALSE(pack.HasLevelDats());
  auto& levels = pack.LevelDatas();
  EXPECT_TRUE(pack.HasLevelDats());
  ASSERT_EQ(levels.size(), 3u);
  // The same address on the second call means that the levels are kept, not made again.
  EXPECT_EQ(&levels, &pack.LevelDatas());
  EXPECT_EQ(levels[2].packId, "p");
  EXPECT_EQ(levels[2].index, 2);
  EXPECT_EQ(reads, 0);
  EXPECT_EQ(levels[1].source(), "1");
}

TEST(CatalogueTest, ServerPricesTurnPacksIntoStarPacksOrOpenThem) {
  BundleInfo<TextLevel> bundle;
  bundle.packInfos = {Pack("open", PackUnlockType::None, 0), Pack("stars", PackUnlockType::Stars, 10),
                      Pack("coins", PackUnlockType::Coins, 7), Pack("kept", PackUnlockType::Stars, 20)};
  // A price above 0 makes a star pack with that amount, whatever it was before; 0 opens the pack.
  // A pack without a price keeps its terms, and a price for an unknown pack is ignored.
  bundle.SetPackPrice({{"open", 5}, {"stars", 0}, {"coins", 3}, {"elsewhere", 1}});
  EXPECT_EQ(bundle.packInfos[0].unlockType, PackUnlockType::Stars);
  EXPECT_EQ(bundle.packInfos[0].unlockAmount, 5);
  EXPECT_EQ(bundle.packInfos[1].unlockType, PackUnlockType::None);
  EXPECT_EQ(bundle.packInfos[2].unlockType, PackUnlockType::Stars);
  EXPECT_EQ(bundle.packInfos[3].unlockAmount, 20);

  const auto starPacks = bundle.StarPackInfos();
  // The two packs turned into star packs and the one left alone count, in the bundle's order; the
  // opened one drops out.
  ASSERT_EQ(starPacks.size(), 3u);
  EXPECT_EQ(starPacks[0]->packId, "open");
  EXPECT_EQ(starPacks[2]->packId, "kept");
}

using CatalogueFileTest = EngineTest;

TEST_F(CatalogueFileTest, TheShippedDescriptionNamesAFolderOfLevelsForEachPack) {
  auto& resources = Slot<Resources>();
  resources.OverrideJson("game/catalogue", R"({"bundles": [{"name": "First", "game_mode": 2, "packs": [
      {"id": "a", "name": "Alpha", "description": "Easy", "unlock_type": 2, "unlock_amount": 4, "levels": "a"}]}]})");
  // The second level is registered first, so finding "one" at index 0 shows that levels are
  // ordered by file name.
  resources.Override("game/levels/a/level_02.txt", "two");
  resources.Override("game/levels/a/level_01.txt", "one");
  const auto file = ReadCatalogueFile("game/catalogue");
  ASSERT_TRUE(file);
  auto catalogue = BuildCatalogue<TextLevel>(*file, "game/levels");
  ASSERT_EQ(catalogue.size(), 1u);
  EXPECT_EQ(catalogue[0].bundleName, "First");
  EXPECT_EQ(catalogue[0].gameMode, 2);
  PackInfo<TextLevel>& pack = catalogue[0].packInfos.at(0);
  EXPECT_EQ(pack.packName, "Alpha");
  EXPECT_EQ(pack.unlockType, PackUnlockType::Stars);
  EXPECT_EQ(pack.unlockAmount, 4);
  ASSERT_EQ(pack.LevelCount(), 2);
  EXPECT_EQ(pack.LevelDatas()[0].source(), "one");

  // A single pack without an id makes the whole description unreadable, and the log tells that
  // apart from a file that is not there.
  resources.OverrideJson("game/broken", R"({"bundles": [{"packs": [{"name": "no id"}]}]})");
  EXPECT_FALSE(ReadCatalogueFile("game/broken"));
  EXPECT_FALSE(ReadCatalogueFile("game/missing"));
  EXPECT_TRUE(Logged("[Catalogue] game/broken does not read"));
  EXPECT_TRUE(Logged("[Catalogue] game/missing is missing"));
}

}  // namespace
}  // namespace zen::levelpack
