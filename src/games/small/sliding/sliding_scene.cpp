#include "games/small/sliding/sliding_scene.h"

#include "games/small/sliding/screens/game_over_screen.h"
#include "games/small/sliding/screens/game_screen.h"
#include "games/small/sliding/screens/new_game_field_select_screen.h"
#include "games/small/sliding/screens/new_game_select_sub_game_screen.h"
#include "games/small/sliding/screens/settings_screen.h"
#include "games/small/sliding/screens/tutorial_screen.h"
#include "games/small/sliding/sliding_puzzle_application.h"
#include "ui/ui_scene.h"

namespace zen::SlidingPuzzle {
namespace {

using Settings = SlidingPuzzleApplication::Settings;

// The names of pairs and pictures are kept in the player's preferences.
Settings NumberSettings() {
  return {.title = "Sliding",
          // All are deep enough for white numbers.
          .colorPairs = {{"lagoon", Color::Hex(0x0E9C88), Color::Hex(0x2748B8)},
                         {"sunset", Color::Hex(0xE8641B), Color::Hex(0x82166E)},
                         {"orchid", Color::Hex(0xE0508F), Color::Hex(0x5430B0)},
                         {"forest", Color::Hex(0x5C9E31), Color::Hex(0x0A5C63)},
                         {"dusk", Color::Hex(0x2492DB), Color::Hex(0x6A2FB5)},
                         {"ember", Color::Hex(0xCF7A06), Color::Hex(0x8A1C2B)}},
          .tilePadding = Vec2{style::Dp(6)}};
}

Settings PictureSettings() {
  Settings settings{.title = "Picture",
                    .gameMode = SlidingPuzzleApplication::GameMode::ImageSlide,
                    .tilePadding = Vec2{style::Dp(2)}};
  for (const std::string name : {"balloons", "canal", "fox", "lighthouse", "reef", "rocket"}) {
    settings.images.push_back({name, "art/sliding/" + name + ".svg"});
  }
  return settings;
}

SubgameDeclaration Declare(const std::string& name, std::string sceneName, Color accent, const Settings& settings) {
  const style::Palette palette{.accent = accent};
  const auto buildScene = [palette, settings](Node& scene) {
    Node& application = scene.AddChild("application");
    application.Add<SlidingPuzzleApplication>(settings);
    BuildUiScene(application, palette,
                 TemplatesOf<GameScreen, NewGameFieldSelectScreen, NewGameSelectSubGameScreen, GameOverScreen,
                             ColorSlideGameOverScreen, SettingsScreen, TutorialScreen>());
  };
  return {.Title = settings.title,
          .Name = name,
          .SceneName = std::move(sceneName),
          .PreviewSpriteSmall = "art/tiles/" + name + ".svg",
          .PreviewSpriteLarge = "art/tiles/" + name + "_large.svg",
          .RibbonBaseColor = palette.accent,
          .RibbonHighlightColor = palette.highlight,
          .BuildScene = buildScene};
}

}  // namespace

SubgameDeclaration Declaration() {
  return Declare("sliding", "SlidingScene", style::Accent::kSliding, NumberSettings());
}

SubgameDeclaration PictureDeclaration() {
  return Declare("sliding_picture", "SlidingPictureScene", style::Accent::kPicture, PictureSettings());
}

}  // namespace zen::SlidingPuzzle
