/*
 * Builds a run of the game from its options. The constructor applies the overrides first, then
 * opens the data folder, installs the contents and loads the lobby, so whatever the later steps
 * read already reflects the options. A configuration file is merged over the shipped one.
 */
#include "app/app.h"

#include <stdexcept>

#include <fmt/format.h>

#include "ads/push/push_notifications_config.h"
#include "app/contents.h"
#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/scene/stage.h"
#include "engine/system/data_folder.h"
#include "engine/system/resources.h"
#include "platform/network/game_server_config.h"
#include "shell/lobby_shell.h"

namespace zen {
namespace {

void OverrideRemoteConfig(const FilePath& file) {
  constexpr std::string_view kResource = "RemoteConfig";
  auto& resources = Slot<Resources>();
  // Parsed outside the try, so an error in the shipped values is not blamed on the user's file.
  Json settings = ParseJson(resources.ReadJson(kResource).value_or("{}"));
  try {
    const Json values = ParseJson(Slot<Files>().Read(file));
    if (!values.is_object()) throw JsonError("it is not a JSON object");
    // Shipped {"a":1,"b":2} with a file {"b":3} gives a 1 and b 3.
    settings.update(values);
  } catch (const JsonError& error) {
    throw std::runtime_error(fmt::format("Cannot use {} as a configuration: {}", file.string(), error.what()));
  }
  resources.OverrideJson(kResource, PrintJson(settings));
}

}  // namespace

App::App(const AppOptions& options) {
  if (options.clock) Slot<Clock>().MakeVirtual(*options.clock);
  if (options.seed) Slot<Random>().Seed(*options.seed);
  if (options.server) {
    GameServerConfig::OverrideServerUrl(*options.server);
    PushNotificationsConfig::OverrideServerUrl(*options.server);
  }
  if (options.config) OverrideRemoteConfig(*options.config);
  Slot<DataFolder>().Open(options.dataFolder.empty() ? DataFolder::DefaultPath("zentile") : options.dataFolder);

  // Must come before LoadScene, because it registers the scenes.
  InstallContents();
  Slot<Stage>().LoadScene(kLobbySceneName);
}

}  // namespace zen
