/*
 * Declares the two sliding games, which share one application class and one list of screens and
 * differ in their settings, accent, name and scene. NumberSettings and PictureSettings fill in the
 * settings; Declare packs them into a function that builds the scene later, and adds the title and
 * the name.
 */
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
  // The mode and the gradient mode keep their defaults, NumSlide and RGB, and the list of images
  // stays empty.
  return {.title = "Sliding",
          // White numbers have a contrast of 4.5 : 1 or more on all of them.
          .colorPairs = {{"lagoon", Color::Hex(0x058572), Color::Hex(0x1F3AA8)},
                         {"sunset", Color::Hex(0xCF4A08), Color::Hex(0x731263)},
                         {"orchid", Color::Hex(0xD6307C), Color::Hex(0x4526A3)},
                         {"forest", Color::Hex(0x42851A), Color::Hex(0x08465E)},
                         {"dusk", Color::Hex(0x0F79C4), Color::Hex(0x6321A8)},
                         {"ember", Color::Hex(0xB35F00), Color::Hex(0x7D142E)}},
          .tilePadding = Vec2{style::Dp(6)}};
}

Settings PictureSettings() {
  Settings settings{.title = "Picture",
                    .gameMode = SlidingPuzzleApplication::GameMode::ImageSlide,
                    .tilePadding = Vec2{style::Dp(2)}};
  // The loop variable is a std::string so that + can join the path: "fox" gives
  // "art/sliding/fox.svg".
  for (const std::string name : {"balloons", "canal", "fox", "lighthouse", "reef", "rocket"}) {
    settings.images.push_back({name, "art/sliding/" + name + ".svg"});
  }
  return settings;
}

SubgameDeclaration Declare(const std::string& name, std::string sceneName, Color accent, const Settings& settings) {
  const style::Palette palette{.accent = accent};
  // Palette and settings are captured by value, because this function outlives both the call to
  // Declare and the temporary settings passed to it. Each run hands the new application a copy, so
  // a scene that is built again starts from the same values.
  const auto buildScene = [palette, settings](Node& scene) {
    Node& application = scene.AddChild("application");
    application.Add<SlidingPuzzleApplication>(settings);
    BuildUiScene(application, palette,
                 TemplatesOf<GameScreen, NewGameFieldSelectScreen, NewGameSelectSubGameScreen, GameOverScreen,
                             ColorSlideGameOverScreen, SettingsScreen, TutorialScreen>());
  };
  return WithTile(palette,
                  {.Title = settings.title, .Name = name, .SceneName = std::move(sceneName), .BuildScene = buildScene});
}

}  // namespace

SubgameDeclaration Declaration() {
  return Declare("sliding", "SlidingScene", style::Accent::kSliding, NumberSettings());
}

// The name has to differ from "sliding", since the choice of a game finds the open game's tile by
// comparing names.
SubgameDeclaration PictureDeclaration() {
  return Declare("sliding_picture", "SlidingPictureScene", style::Accent::kPicture, PictureSettings());
}

}  // namespace zen::SlidingPuzzle
