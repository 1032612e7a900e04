/*
 * Checks how the settings are resolved from served, stored and shipped values. The lobby variant
 * is worked out from a debug choice, the configuration name and the served lobby, in that order.
 * Figure lists are sorted, and replaced by the shipped ones when they hold nothing to deal. They
 * are read once in a run, so a test that serves another list has to call Restart before SetRemote,
 * or the earlier list stays in use.
 */
#include "games/block_puzzle/rules/kerrowa_config.h"

#include <string>
#include <vector>

#include "games/block_puzzle/block_puzzle_test.h"

namespace zen::BlockPuzzle {
namespace {

using testing::ElementsAre;
using Variant = KerrowaConfig::LobbyVariant;

class KerrowaConfigTest : public BlockPuzzleTest {};

TEST_F(KerrowaConfigTest, TheLobbyVariantFollowsTheDebugChoiceThenTheNameThenTheServer) {
  struct Case {
    std::string remote, debug;
    Variant variant;
  };
  // The name "default" means no lobby whatever the server asks for, unless a debug choice
  // overrides it. A missing lobby key leaves the shipped variant, while a null or unrecognised one
  // gives NoLobby. The debug choice "not_present" is a real choice and wins over the server.
  const std::vector<Case> cases{
      {R"({"name": "live"})", "", Variant::LobbyMetagame},
      {R"({"name": "default", "lobby": "metagame_lobby"})", "", Variant::NoLobby},
      {R"({"name": "default", "lobby": "metagame_lobby"})", "dc_lobby", Variant::LobbyWithDC},
      {R"({"name": "live", "lobby": "simple_lobby"})", "", Variant::Lobby},
      {R"({"name": "live", "lobby": "minigame_lobby"})", "", Variant::LobbyMinigame},
      {R"({"name": "live", "lobby": "not_present"})", "", Variant::NoLobby},
      {R"({"name": "live", "lobby": null})", "", Variant::NoLobby},
      {R"({"name": "live", "lobby": "simple_lobby"})", "not_present", Variant::NoLobby},
      // A stored choice that the debug screen never makes is damaged, and the server's variant stands.
      {R"({"name": "live", "lobby": "simple_lobby"})", "../{0}<b>", Variant::Lobby},
      {R"({"name": "live", "lobby": "dc_lobby"})", "\xff\xfe", Variant::LobbyWithDC},
  };
  for (const Case& c : cases) {
    SetRemote(c.remote);
    // Set in each round, also when empty, because the choice of the previous case would otherwise
    // still apply.
    KerrowaConfig::SetDebugLobbyVariant(c.debug);
    EXPECT_EQ(KerrowaConfig::GetLobbyBehaviour(), c.variant) << c.remote << " " << c.debug;
  }
  EXPECT_TRUE(Logged("The stored \"debug_lobby_variant\" names no lobby variant, and is left aside"));
}

TEST_F(KerrowaConfigTest, SetsAreSortedStablyByTheirStartAndTheFirstStartsAtTheFirstBank) {
  // Starts of 9, 5 and 9 sort to 5, 9, 9. The first is then moved to 0, with one warning, so that
  // the earliest banks have a set to draw from.
  std::vector<KerrowaConfig::FiguresSetByLevel> sets(3);
  sets[0].From = 9;
  sets[0].Set.Figures = {{"b", "1", 1}};
  sets[1].From = 5;
  sets[2].From = 9;
  sets[2].Set.Figures = {{"c", "1", 1}};
  const auto sorted = KerrowaConfig::GetFiguresSet(sets);
  ASSERT_EQ(sorted.size(), 3u);
  EXPECT_EQ(sorted[0].From, 0);
  // The two sets that start at 9 keep their given order, b before c; an unstable sort could swap
  // them.
  EXPECT_EQ(sorted[1].Set.Figures.at(0).Name, "b");
  EXPECT_EQ(sorted[2].Set.Figures.at(0).Name, "c");
  EXPECT_EQ(CountLogged("Config Data Warning: figures starts not from 0"), 1);
}

TEST_F(KerrowaConfigTest, ServedListsThatCannotDealGiveWayToTheShippedOnes) {
  // The cases go from an empty list and a wrong JSON type through empty sets to figures without a
  // usable shape. In each of them both lists have to fall back.
  const std::vector<std::string> served{
      R"({"dynamic_config": [], "daily_challenge": {}})",
      R"({"dynamic_config": "none", "daily_challenge": {"figures_sets": "none"}})",
      R"({"dynamic_config": [{"difficulty": 1, "figures_sets": []}], "daily_challenge": {"figures_sets": []}})",
      R"({"dynamic_config": [{"difficulty": 1, "figures_sets": [{"from": 0, "set": {"Figures": []}}]}],
          "daily_challenge": {"figures_sets": [{"from": 0, "set": {"Figures": [{"Name": "hole", "Value": "00"}]}}]}})",
      // A text of other digits is no shape, though it holds a 1.
      R"({"dynamic_config": [{"difficulty": 1, "figures_sets": [{"from": 0, "set": {"Figures": [{"Value": "31"}]}}]}],
          "daily_challenge": {"figures_sets": [{"from": 0, "set": {"Figures": [{"Value": "1<b>"}]}}]}})",
  };
  // Counts the rounds, because the log is kept across Restart and gains one message per list in
  // each round.
  int run = 0;
  for (const std::string& values : served) {
    Restart();
    SetRemote(values);
    ++run;
    // The lists are loaded when they are asked for, so these calls have to come before the log is
    // counted.
    EXPECT_GE(KerrowaConfig::DynamicConfigs().size(), 2u) << values;
    EXPECT_FALSE(KerrowaConfig::DailyFiguresSets().empty()) << values;
    EXPECT_EQ(CountLogged(R"("dynamic_config" has no figures to deal)"), run) << values;
    EXPECT_EQ(CountLogged(R"("daily_challenge" has no figures to deal)"), run) << values;
  }
}

TEST_F(KerrowaConfigTest, AServedListIsReadOnceInARunAndSortedByDifficulty) {
  // Served with difficulty 2 ahead of 1, so the order a, b can only come from sorting.
  SetRemote(R"({"dynamic_config": [
      {"name": "b", "difficulty": 2, "figures_sets": [{"from": 0, "set": {"Figures": [{"Name": "x", "Value": "1"}]}}]},
      {"name": "a", "difficulty": 1, "figures_sets": [{"from": 0, "set": {"Figures": [{"Name": "x", "Value": "1"}]}}]}
  ]})");
  std::vector<std::string> names;
  for (const auto& config : KerrowaConfig::DynamicConfigs()) names.push_back(config.Name);
  EXPECT_THAT(names, ElementsAre("a", "b"));
  SetRemote(R"({"dynamic_config": []})");
  // The empty list served above would have led to the shipped configurations and a log message.
  // The two from the first reading remain, and nothing is logged.
  EXPECT_EQ(KerrowaConfig::DynamicConfigs().size(), 2u);
  EXPECT_FALSE(Logged("has no figures to deal"));
}

TEST_F(KerrowaConfigTest, TheShippedValuesPlayAWholeGameOffline) {
  // No SetRemote comes before this, so the values read here are the shipped ones.
  EXPECT_NE(KerrowaConfig::Name(), KerrowaConfig::NameDefault);
  EXPECT_EQ(KerrowaConfig::GetLobbyBehaviour(), Variant::LobbyMetagame);
  EXPECT_GE(KerrowaConfig::DynamicConfigs().size(), 2u);
  const int default_difficulty = KerrowaConfig::DynamicConfigDefaultDifficulty();
  // The default difficulty counts from 1, so it may equal the number of configurations but must
  // not be 0.
  EXPECT_GE(default_difficulty, 1);
  EXPECT_LE(default_difficulty, static_cast<int>(KerrowaConfig::DynamicConfigs().size()));
  EXPECT_LT(KerrowaConfig::DynamicConfigMovesDown(), KerrowaConfig::DynamicConfigMovesUp());
  EXPECT_TRUE(KerrowaConfig::OneValidMoveRule());
  EXPECT_GT(KerrowaConfig::RewardByPlacing(), 0);
  EXPECT_GT(KerrowaConfig::RewardByClearing(), 0);
  EXPECT_GT(KerrowaConfig::NudgeDelay(), 0);
  // The four requirements have to rise strictly from above 0; two equal ones would hand out two
  // gems for the same win.
  EXPECT_LT(0, KerrowaConfig::DCTinyGemRequirements());
  EXPECT_LT(KerrowaConfig::DCTinyGemRequirements(), KerrowaConfig::DCSmallGemRequirements());
  EXPECT_LT(KerrowaConfig::DCSmallGemRequirements(), KerrowaConfig::DCMediumGemRequirements());
  EXPECT_LT(KerrowaConfig::DCMediumGemRequirements(), KerrowaConfig::DCLargeGemRequirements());
  EXPECT_FALSE(KerrowaConfig::DefaultLanguage().empty());
  EXPECT_GT(KerrowaConfig::SaveTheDayTimeLimit(), 0);
  EXPECT_GT(KerrowaConfig::SaveTheDayAvailability(), 0);
  // Checked last, because the reads above are what would log a failure.
  EXPECT_FALSE(Logged("has no figures to deal"));
  EXPECT_FALSE(Logged("Failed to deserialize"));
}

}  // namespace
}  // namespace zen::BlockPuzzle
