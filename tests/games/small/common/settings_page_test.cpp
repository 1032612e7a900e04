/*
 * Opens each listed game from the lobby, goes to its settings and compares the rows found there,
 * from top to bottom, with the list given for that game. The test body runs once per parameter, so
 * another game needs only a further value at the end.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/stage.h"
#include "support/app/journey_test.h"

namespace zen {
namespace {

struct SettingsOfAGame {
  std::string game;
  /// From the top, then the version line at the foot.
  std::vector<std::string> rows;
};

// GoogleTest finds this by the argument's type and prints the game's name when a case fails.
void PrintTo(const SettingsOfAGame& settings, std::ostream* out) { *out << settings.game; }

class SettingsPageTest : public JourneyTest, public testing::WithParamInterface<SettingsOfAGame> {};

// Every small game lays out its settings alike, and only with the rows of its own.
TEST_P(SettingsPageTest, HasItsRowsAndTheVersionLineAtTheFoot) {
  // Nodes with other names are filtered out below, so a new kind of row goes unnoticed until its
  // name is added here.
  const std::set<std::string, std::less<>> kRows{"sound",   "colors", "rules",   "reset",
                                                 "support", "terms",  "privacy", "version"};
  AwaitLobby();
  Press("tile/" + GetParam().game);
  // Some games first ask for a field size, and that screen has to go before the settings button
  // can be pressed.
  if (TopScreen() == "NewGameFieldSelectScreen") PressBack();
  Press("settings");
  ASSERT_EQ(TopScreen(), "SettingsScreen");

  std::vector<NodeView> rows = Play().Look().nodes;
  std::erase_if(rows, [&](const NodeView& node) { return !kRows.contains(node.name); });
  // rect[1] is the top edge, so this gives the order on the screen.
  std::ranges::sort(rows, {}, [](const NodeView& node) { return node.rect[1]; });
  std::vector<std::string> names;
  for (const NodeView& row : rows) names.push_back(row.name);
  EXPECT_EQ(names, GetParam().rows);
  ASSERT_FALSE(rows.empty());

  const NodeView& version = rows.back();
  const float windowHeight = Slot<Stage>().WindowSize().y;
  EXPECT_GT(version.rect[1] + version.rect[3], windowHeight * 0.85f) << "the version line stands at the foot";
}

INSTANTIATE_TEST_SUITE_P(
    SmallGames, SettingsPageTest,
    testing::Values(SettingsOfAGame{"2048", {"sound", "rules", "reset", "support", "terms", "privacy", "version"}},
                    SettingsOfAGame{"sliding", {"sound", "colors", "rules", "version"}},
                    SettingsOfAGame{"sliding_picture", {"sound", "rules", "version"}},
                    SettingsOfAGame{"hue", {"sound", "support", "terms", "privacy", "version"}}),
    [](const auto& info) { return info.param.game == "2048" ? std::string("Twenty48") : info.param.game; });

}  // namespace
}  // namespace zen
