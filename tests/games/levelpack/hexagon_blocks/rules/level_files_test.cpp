/*
 * Checks that the catalogue is read into bundles and packs, and that each pack finds its level
 * texts in a resource named after its id. Resources are overridden with small JSON records first,
 * because ReadCatalogue and the packs look them up from there.
 */
#include "games/levelpack/hexagon_blocks/rules/level_files.h"

#include <gtest/gtest.h>

#include "engine/system/resources.h"
#include "support/engine/engine_test.h"

namespace zen::hexagon_blocks {
namespace {

using HexLevelFilesTest = EngineTest;

TEST_F(HexLevelFilesTest, EachBundleTakesItsModeAndEachPackItsProvidersLevels) {
  auto& resources = Slot<Resources>();
  // Three packs cover the three cases: tri_a has a good provider, tri_gone has none at all, and
  // tri_bad has one whose levels are a number instead of a list.
  resources.OverrideJson("Hexagon/catalogue", R"({"bundles": [{"name": "Triangles", "game_mode": 1, "packs": [
      {"id": "tri_a", "name": "A"}, {"id": "tri_gone", "name": "Gone"}, {"id": "tri_bad", "name": "Bad"}]}]})");
  resources.OverrideJson("Hexagon/LevelFiles/tri_a/LevelDataProvider",
                         R"({"levels": ["1,1,False,1,2,2,2", "2,1,False,1,2,3,3"]})");
  resources.OverrideJson("Hexagon/LevelFiles/tri_bad/LevelDataProvider", R"({"levels": 4})");
  Catalogue catalogue = ReadCatalogue();
  ASSERT_EQ(catalogue.size(), 1u);
  EXPECT_EQ(catalogue[0].gameMode, 1);
  auto& pack = catalogue[0].packInfos[0];
  ASSERT_EQ(pack.LevelCount(), 2);
  // Levels are numbered from 0 within their pack, so the second text, with timestamp 2, becomes
  // tri_a_1.
  EXPECT_EQ(pack.LevelDatas()[1].Id(), "tri_a_1");
  EXPECT_EQ(pack.LevelDatas()[1].Timestamp(), "2");
  EXPECT_EQ(pack.LevelDatas()[1].Type(), LevelType::Triangle);
  // A pack without readable levels stays in the catalogue with a count of 0 and a logged line, so
  // the packs beside it keep their places and still work.
  EXPECT_EQ(catalogue[0].packInfos[1].LevelCount(), 0);
  EXPECT_EQ(catalogue[0].packInfos[2].LevelCount(), 0);
  EXPECT_TRUE(Logged("[PackInfo] Hexagon/LevelFiles/tri_gone/LevelDataProvider is missing"));
  EXPECT_TRUE(Logged("[PackInfo] Hexagon/LevelFiles/tri_bad/LevelDataProvider does not read"));
}

}  // namespace
}  // namespace zen::hexagon_blocks
