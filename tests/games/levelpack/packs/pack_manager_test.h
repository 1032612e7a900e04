#pragma once

#include <any>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "games/levelpack/kit/kit_scene.h"
#include "games/levelpack/kit/popup_manager.h"
#include "games/levelpack/kit/save_manager.h"
#include "games/levelpack/kit/screen_manager.h"
#include "games/levelpack/packs/level_flow.h"
#include "games/levelpack/packs/test_packs.h"
#include "shell/shell.h"
#include "shell/storage/zentile_prefs.h"

namespace zen::levelpack {

/// A pack game's manager under test, on the kit's managers as its scene builds them, with the four menu screens and
/// popups that only keep what they were given. The game adds its currencies and its manager after `BuildMenus`.
template <class Events>
class PackManagerTest : public KitSceneTest {
 protected:
  void BuildMenus(const KitPolicy& policy, std::initializer_list<const char*> popupIds) {
    Scene().AddChild("shell").Add<Shell>();
    Node& ui = Scene().AddChild("ui");
    ui.Add<Canvas>();
    std::vector<Ref<Screen>> screens;
    for (const char* id : {ScreenIds::kHome, ScreenIds::kBundles, ScreenIds::kPackLevels, ScreenIds::kGame}) {
      screens.push_back(ui.AddChild(std::string("screen/") + id).Add<TestScreen>(policy, id));
    }
    std::vector<PopupManager::PopupInfo> popups;
    for (const char* id : popupIds) {
      auto& popup = ui.AddChild(std::string("popup/") + id).Add<TestPopup>(policy);
      popup.animDuration = 0;
      popups.push_back({id, popup});
      popups_[id] = &popup;
    }
    managers_ = &Scene().AddChild("managers");
    managers_->Add<SaveManager>(policy);
    managers_->Add<Events>();
    managers_->Add<PopupManager>(std::move(popups));
    screenManager_ = &managers_->Add<ScreenManager>(policy, std::move(screens));
  }

  /// The bundles, and then a pack's levels, as a player opens them.
  void OpenLevelList() {
    screenManager_->Show(ScreenIds::kBundles);
    screenManager_->Show(ScreenIds::kPackLevels);
  }
  /// The first level started from the level list: the game screen shows it, and it is counted and reported once.
  void ExpectFirstLevelShown() {
    EXPECT_EQ(screenManager_->CurrentScreenId(), ScreenIds::kGame);
    EXPECT_EQ(ZentilePrefs::GetInt(kGameCountOverall), 1);
    EXPECT_EQ(events_.Count("Game_Start"), 1);
    EXPECT_EQ(events_.Last("Game_Start").Payload.At("game_subtype"), "1");
  }

  TestPopup& Popup(const std::string& id) { return *popups_.at(id); }
  /// What the popup `id` was last shown with, at `at`.
  template <class T>
  T Shown(const std::string& id, int at) {
    return std::any_cast<T>(Popup(id).shownWith.at(at));
  }

  Node* managers_ = nullptr;
  ScreenManager* screenManager_ = nullptr;
  std::map<std::string, TestPopup*> popups_;
};

}  // namespace zen::levelpack
