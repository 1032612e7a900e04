#include <algorithm>
#include <filesystem>
#include <map>
#include <ranges>
#include <set>

#include "engine/canvas/label.h"
#include "engine/core/runtime.h"
#include "engine/scene/stage.h"
#include "engine/system/data_folder.h"
#include "engine/system/preferences.h"
#include "shell/lobby_shell.h"
#include "shell/storage/zentile_simple_storage.h"
#include "support/app/game_table.h"
#include "support/app/journey_test.h"
#include "ui/sound/sound_manager.h"

namespace zen {
namespace {

using LobbyJourney = JourneyTest;

std::set<std::string> GameNames() {
  std::set<std::string> names;
  for (const PlayableGame& game : PlayableGames()) names.emplace(game.name);
  return names;
}

TEST_F(LobbyJourney, EachGameSavesIntoItsOwnFolderAndIsLoggedAsItOpensAndCloses) {
  for (const PlayableGame& game : PlayableGames()) {
    SCOPED_TRACE(game.name);
    EnterGame(Play(), game);
    game.move(Play());
    Play().Wait(kMoveTime);
    ReachLobby(Play());
  }

  std::vector<std::pair<std::string, std::string>> opened;
  for (const auto& event : Play().TakeEvents()) {
    if (event.name.starts_with("SubGame_")) opened.emplace_back(event.name, event.subgame.value_or(""));
  }
  std::vector<std::pair<std::string, std::string>> expected;
  for (const auto& game : PlayableGames()) {
    expected.emplace_back("SubGame_Open", game.name);
    expected.emplace_back("SubGame_Close", game.name);
  }
  EXPECT_EQ(opened, expected);

  // Beside the games' folders the store holds nothing, and every game has written into its own.
  std::set<std::string> folders;
  for (const auto& entry : std::filesystem::directory_iterator(ZentileSimpleStorage::Instance().SavePath())) {
    EXPECT_TRUE(entry.is_directory()) << entry.path();
    folders.insert(entry.path().filename().string());
  }
  // Rolling balls and dot connect keep their saves at the data folder's root, where they have always been.
  std::set<std::string> withFolders = GameNames();
  withFolders.erase("rolling_balls");
  withFolders.erase("dot_connect");
  EXPECT_EQ(folders, withFolders);
  EXPECT_TRUE(std::filesystem::exists(Slot<DataFolder>().Path() / "dotconnect-save.json"));

  // Of them, sudoku and the block puzzle are premium.
  EXPECT_GT(LobbyShell::GetGamesStarted("sudoku"), 0);
  EXPECT_EQ(LobbyShell::GetGamesStartedPremium(),
            LobbyShell::GetGamesStarted("sudoku") + LobbyShell::GetGamesStarted("block_puzzle"));
  EXPECT_GT(LobbyShell::GetGamesStartedAll(), LobbyShell::GetGamesStartedPremium());
}

/// The first text under the node, depth first: a small tile's name comes before its ribbons.
const Label* FirstLabel(const Node& node) {
  for (const auto& child : node.Children()) {
    if (const auto* label = child->Get<Label>(); label && !label->Text().empty()) return label;
    if (const Label* below = FirstLabel(*child)) return below;
  }
  return nullptr;
}

void CollectTiles(const Node& node, std::vector<const Node*>& tiles) {
  if (node.Name().starts_with("tile/")) tiles.push_back(&node);
  for (const auto& child : node.Children()) CollectTiles(*child, tiles);
}

// A name too long for its tile would be set smaller than the others, on any page of the lobby.
TEST_F(LobbyJourney, EverySmallTileSetsItsNameAtTheSameSize) {
  options_.size = PixelSize{360, 640};
  ReachLobby(Play());
  std::vector<const Node*> tiles;
  CollectTiles(Slot<Stage>().Scene(), tiles);
  std::map<std::string, float> heights;
  for (const Node* tile : tiles) {
    if (tile->WorldRect().Width() > Slot<Stage>().WindowSize().x / 2) continue;
    const Label* name = FirstLabel(*tile);
    ASSERT_TRUE(name && name->TextBounds()) << tile->Name();
    heights[name->PlainText()] = name->TextBounds()->Height();
  }
  EXPECT_EQ(heights.size(), PlayableGames().size() - 2);
  const float tallest = std::ranges::max(heights | std::views::values);
  for (const auto& [title, height] : heights) EXPECT_NEAR(height, tallest, 0.5f) << title;
}

TEST_F(LobbyJourney, TheSoundSwitchHoldsInEveryGameAndAfterARestart) {
  ReachLobby(Play());
  Play().Tap("settings");
  Settle();
  Play().Tap("sound");
  Play().Tap("back");
  for (int run = 0; run < 2; ++run) {
    for (const PlayableGame& game : PlayableGames()) {
      // The block puzzle sets the app's switch from its own options when it starts.
      if (game.name == "block_puzzle") continue;
      SCOPED_TRACE(game.name);
      EnterGame(Play(), game);
      // A scene without the app's sound service hears the shell's switch alone.
      if (const auto sounds = Vantor::Sound::SoundManager::Instance()) EXPECT_FALSE(sounds->SoundEnabled());
      EXPECT_FALSE(Shell::Instance()->SoundEnabled());
    }
    Restart();
  }
  EXPECT_EQ(Slot<Preferences>().GetInt(Vantor::Sound::SoundManager::SoundEnabledPrefsKey, 1), 0);
}

}  // namespace
}  // namespace zen
