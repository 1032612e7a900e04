#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/audio/sound_clip.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/stage.h"
#include "games/levelpack/kit/kit_popups.h"
#include "games/levelpack/kit/popup_manager.h"
#include "games/levelpack/kit/save_manager.h"
#include "games/levelpack/kit/screen.h"
#include "games/levelpack/kit/sound_manager.h"
#include "games/levelpack/packs/level_list_screen.h"
#include "games/levelpack/packs/pack_events.h"
#include "games/levelpack/packs/pack_popups.h"
#include "games/levelpack/packs/top_bar.h"
#include "ui/style/style.h"

// How the pack games put their screens and popups into their scenes.
namespace zen::levelpack {

/// A screen under `screens`, listed for the screen manager, that fades in and out.
template <class T, class... Args>
T& AddScreen(const KitPolicy& policy, Node& screens, std::vector<Ref<Screen>>& list, std::string name, Args&&... args) {
  auto& screen = screens.AddChild(std::move(name)).Add<T>(policy, std::forward<Args>(args)...);
  for (TransitionInfo* info : {&screen.showTransition, &screen.hideTransition}) {
    *info = {.animate = true,
             .animationType = TransitionInfo::Type::Fade,
             .animationDuration = 0.2f,
             .animationStyle = UIAnimation::Style::EaseOut};
  }
  list.push_back(screen);
  return screen;
}

/// How a pack popup's card swells into place: a little past its size, and back.
inline Curve PopupZoom() { return Curve{{0, 0}, {.time = 0.7f, .value = 1.04f, .inSlope = 0, .outSlope = 0}, {1, 1}}; }

/// A popup on `node` whose card zooms in and out.
template <class T, class... Args>
T& MakePopup(const KitPolicy& policy, Node& node, Args&&... args) {
  auto& popup = node.Add<T>(policy, std::forward<Args>(args)...);
  popup.animType = Popup::AnimType::Zoom;
  popup.animCurve = PopupZoom();
  popup.animContainer = popup.GetNode().Find("card");
  return popup;
}

/// Such a popup under `popups`, known to the popup manager by `id`.
template <class T, class... Args>
T& AddPopup(const KitPolicy& policy, Node& popups, PopupManager& manager, const std::string& id, Args&&... args) {
  auto& popup = MakePopup<T>(policy, popups.AddChild("popup/" + id), std::forward<Args>(args)...);
  manager.Add(id, popup);
  return popup;
}

/// The sounds `ids`, each read from the game's folder of sounds under its own id.
inline std::vector<SoundInfo> LoadSounds(std::string_view folder, std::initializer_list<const char*> ids) {
  std::vector<SoundInfo> sounds;
  for (const char* id : ids) {
    sounds.push_back({.id = id, .audioClip = SoundClip::Load(std::string(folder) + "/" + id)});
  }
  return sounds;
}

/// The managers every pack game starts with, in their order: its save, its event hub `Events`, its sounds and its
/// popups. The popup manager is returned.
template <class Events>
PopupManager& AddPackManagers(Node& managers, const KitPolicy& policy, std::vector<SoundInfo> sounds) {
  managers.Add<SaveManager>(policy);
  managers.Add<Events>();
  managers.Add<SoundManager>(policy, std::move(sounds));
  return managers.Add<PopupManager>();
}

/// The scene's canvas in the game's palette, on paper.
inline Node& AddPackCanvas(Node& scene, const style::Palette& palette) {
  Node& ui = scene.AddChild("ui");
  ui.Add<Canvas>();
  ui.Add<style::Skin>(palette);
  style::Fill(ui, style::Tone::Paper);
  return ui;
}

/// What the top bar's header names besides the level being played.
enum class BarHeaders {
  /// Only the level.
  Level,
  /// Also the menus: nothing at home, "BUNDLES" over the bundles, and the bundle's name over a pack's levels.
  Bundles,
};

/// The name of the bundle whose pack the level list shows, or else of the bundle selected last.
template <class Level, class Manager>
std::string BundleNameOverLevels(const TopBar& bar) {
  const auto* levels = Slot<Stage>().Find<LevelListScreen<Level>>();
  Manager* manager = Manager::Registered();
  if (!levels || !levels->CurrentPackInfo() || !manager) return bar.selectedBundleName;
  for (const BundleInfo<Level>& bundle : manager->BundleInfos()) {
    for (const PackInfo<Level>& pack : bundle.packInfos) {
      if (&pack == levels->CurrentPackInfo()) return bundle.bundleName;
    }
  }
  return bar.selectedBundleName;
}

/// The top bar under `ui`, which numbers the level that `Manager` has active as "LevelStarted" comes, and names the
/// menus as `headers` says.
template <class Level, class Manager>
TopBar& AddTopBar(Node& ui, BarHeaders headers = BarHeaders::Level) {
  using Events = PackEvents<Level>;
  const bool bundles = headers == BarHeaders::Bundles;
  auto& bar = ui.AddChild("top bar").Add<TopBar>();
  bar.activeLevelIndex = []() -> std::optional<int> {
    const Manager* manager = Manager::Registered();
    if (!manager || !manager->ActiveLevelData()) return std::nullopt;
    return manager->ActiveLevelData()->LevelIndex();
  };
  bar.listenToGameEvents = [bundles](TopBar& topBar) {
    Events* events = Events::Instance();
    if (!events) return;
    events->RegisterEventHandler(Events::LevelStarted, topBar, &TopBar::OnLevelStarted);
    if (bundles) events->RegisterEventHandler(Events::BundleSelected, topBar, &TopBar::OnBundleSelected);
  };
  if (!bundles) return bar;
  bar.bundleNameOf = [](const EventData& data) {
    const BundleInfo<Level>* bundle = Events::template Item<BundleInfo<Level>>(data);
    return bundle ? bundle->bundleName : std::string();
  };
  bar.headerFor = [](const TopBar& topBar, const std::string& screen) -> std::optional<std::string> {
    if (screen == ScreenIds::kHome) return std::string();
    if (screen == ScreenIds::kBundles) return std::string("BUNDLES");
    // The bundle of the pack being opened, which may have been shown before the bar began to listen.
    if (screen == ScreenIds::kPackLevels) return BundleNameOverLevels<Level, Manager>(topBar);
    return std::nullopt;
  };
  return bar;
}

/// The settings popup, which the top bar's settings button opens and which names the tutorial's button.
inline SettingsPopup& AddSettingsPopup(const KitPolicy& policy, Node& popups, PopupManager& manager, TopBar& bar) {
  auto& settings = AddPopup<SettingsPopup>(policy, popups, manager, "settings");
  settings.setTutorialButtonText = [](const std::string& text) {
    if (TutorialScreen* screen = TutorialScreen::Instance()) screen->SetButtonText(text);
  };
  bar.openSettings = [] {
    if (PopupManager* popupManager = PopupManager::Instance()) popupManager->Show("settings");
  };
  return settings;
}

}  // namespace zen::levelpack
