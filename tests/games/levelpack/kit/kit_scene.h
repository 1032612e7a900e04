#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/input.h"
#include "engine/core/json.h"
#include "engine/system/files.h"
#include "games/levelpack/kit/currency_manager.h"
#include "games/levelpack/kit/event_manager.h"
#include "games/levelpack/kit/kit_policy.h"
#include "games/levelpack/kit/popup_manager.h"
#include "games/levelpack/kit/save_manager.h"
#include "games/levelpack/kit/screen_manager.h"
#include "shell/shell.h"
#include "shell/storage/zentile_simple_storage.h"
#include "support/platform/platform_test.h"

namespace zen::levelpack {

struct Bundle {
  int id = 0;
};
struct Pack {
  int id = 0;
};
struct SpecialPack : Pack {};

/// The test game's events.
class GameEvents : public EventManager<GameEvents> {
 protected:
  EventDataTypes GetEventDataTypes() const override {
    return {{"BundleSelected", {typeid(Bundle)}},
            {"PackSelected", {typeid(Pack)}},
            {"LevelStarted", {}},
            {"ActiveLevelCompleted", {}}};
  }
};

/// A saveable that keeps a count and a list, as a game manager keeps its progress.
class Progress : public Component, public ISaveable {
 public:
  explicit Progress(std::string id = "game") : id_(std::move(id)) {}

  int completed = 0;
  Json unlocked = Json::array({"1_1"});
  bool hadSave = false;

  std::string SaveId() const override { return id_; }
  Json Save() override { return {{"unlocked_packs", unlocked}, {"num_levels_completed", completed}}; }

 protected:
  void OnCreate() override {
    SaveManager* saves = SaveManager::Instance();
    if (!saves) return;
    saves->Register(*this);
    if (const Json* entry = saves->LoadSave(*this)) {
      hadSave = true;
      completed = entry->value("num_levels_completed", 0);
      unlocked = entry->value("unlocked_packs", Json::array());
    }
  }

 private:
  std::string id_;
};

/// A scene of the kit's own for one game's record: the kit's managers first, then the game's.
class KitSceneTest : public PlatformTest {
 protected:
  KitSceneTest() { ZentileSimpleStorage::Instance().SetPrefix("levelpack"); }

  /// Builds the managers as a scene does: the registry before what registers with it.
  void BuildScene(const KitPolicy& policy) {
    Node& managers = Scene().AddChild("managers");
    saves = &managers.Add<SaveManager>(policy);
    events = &managers.Add<GameEvents>();
    progress = &Scene().AddChild("game").Add<Progress>();
  }

  /// The text where the game keeps its document, or empty.
  static std::string StoredText(const KitPolicy& policy) {
    const FilePath file = StoredFile(policy);
    if (!Slot<Files>().Exists(file)) return {};
    const std::string text = Slot<Files>().Read(file);
    if (policy.saveStore == KitPolicy::SaveStore::DataFile) return text;
    return ParseJson(text).at("value").get<std::string>();
  }

  static FilePath StoredFile(const KitPolicy& policy) {
    if (policy.saveStore == KitPolicy::SaveStore::DataFile) return DataPath() / policy.saveName.substr(1);
    return *ZentileSimpleStorage::Instance().FilePathForKey(policy.saveName);
  }

  static void Store(const KitPolicy& policy, std::string_view document) {
    if (policy.saveStore == KitPolicy::SaveStore::FileStore) {
      return ZentileSimpleStorage::Instance().Save(policy.saveName, std::string(document));
    }
    Slot<Files>().Write(StoredFile(policy), document);
  }

  SaveManager* saves = nullptr;
  GameEvents* events = nullptr;
  Progress* progress = nullptr;
};

/// A popup that keeps what it was shown with and how often it heard that it hides.
class TestPopup : public Popup {
 public:
  using Popup::Popup;

  PopupData shownWith;
  int hidings = 0;

 protected:
  void OnShowing(const PopupData& inData) override { shownWith = inData; }
  void OnHiding(bool cancelled) override {
    ++hidings;
    Popup::OnHiding(cancelled);
  }
};

/// A screen that counts its hooks.
class TestScreen : public Screen {
 public:
  using Screen::Screen;

  int showings = 0, hidings = 0;

 protected:
  void OnShowing() override { ++showings; }
  void OnHiding() override { ++hidings; }
};

/// The kit's menus for one game's record: the four screens of a pack game, which fade in and out, a popup that the
/// back key closes and one that it may not, the store of currencies with "stars" and "hints", and the game's
/// progress, under the app's shell.
class KitMenusTest : public KitSceneTest, public testing::WithParamInterface<const KitPolicy*> {
 protected:
  static constexpr float kFade = 0.2f;

  const KitPolicy& Policy() const { return *GetParam(); }

  void BuildMenus(std::vector<CurrencyInfo> currencies = {{"stars", 0}, {"hints", 3}},
                  CurrencyConfiguration configuration = {.startingHints = 5, .rewardedVideoHints = 2}) {
    const KitPolicy& policy = Policy();
    Scene().AddChild("shell").Add<Shell>().SetSoundEnabled(true);
    Node& ui = Scene().AddChild("ui");
    ui.Add<Canvas>();
    std::vector<Ref<Screen>> list;
    for (const char* id : {ScreenIds::kHome, ScreenIds::kBundles, ScreenIds::kPackLevels, ScreenIds::kGame}) {
      auto& screen = ui.AddChild(std::string("screen/") + id).Add<TestScreen>(policy, id);
      for (TransitionInfo* info : {&screen.showTransition, &screen.hideTransition}) {
        *info = {.animate = true, .animationType = TransitionInfo::Type::Fade, .animationDuration = kFade};
      }
      screenList.push_back(&screen);
      list.push_back(screen);
    }
    std::vector<PopupManager::PopupInfo> popupList;
    for (const char* id : {"first", "locked"}) {
      Node& node = ui.AddChild(std::string("popup/") + id);
      // A popup that keeps only a flag is out of sight until it first shows.
      if (policy.popupStates == KitPolicy::PopupStates::ShowingFlag) node.SetActive(false);
      auto& popup = node.Add<TestPopup>(policy);
      popup.animDuration = kFade;
      popup.canAndroidBackClosePopup = std::string_view(id) != "locked";
      popupList.push_back({id, popup});
    }
    first = static_cast<TestPopup*>(popupList[0].popup.Get());
    locked = static_cast<TestPopup*>(popupList[1].popup.Get());
    Node& managers = Scene().AddChild("managers");
    saves = &managers.Add<SaveManager>(policy);
    popups = &managers.Add<PopupManager>(std::move(popupList));
    screens = &managers.Add<ScreenManager>(policy, std::move(list));
    if (policy.currencies != KitPolicy::Currencies::None) {
      currencies_ = &managers.Add<CurrencyManager>(policy, std::move(currencies), configuration);
    }
    progress = &Scene().AddChild("game").Add<Progress>();
  }

  TestScreen& ScreenOf(std::string_view id) const {
    for (TestScreen* screen : screenList) {
      if (screen->id == id) return *screen;
    }
    throw std::out_of_range("No such screen");
  }
  bool Visible(std::string_view id) const { return ScreenOf(id).CG().Alpha() == 1; }
  static void Settle() { RunFor(std::chrono::milliseconds(500)); }
  static void PressBack() {
    Slot<Input>().PressKey(Key::Back);
    RunFrames();
  }

  std::vector<TestScreen*> screenList;
  TestPopup* first = nullptr;
  TestPopup* locked = nullptr;
  PopupManager* popups = nullptr;
  ScreenManager* screens = nullptr;
  CurrencyManager* currencies_ = nullptr;
};

inline const auto kAllGames = testing::Values(&KitPolicy::BlockEscape(), &KitPolicy::HexBlocks(),
                                              &KitPolicy::DotConnect(), &KitPolicy::RollingBalls());
inline std::string GameName(const testing::TestParamInfo<const KitPolicy*>& info) { return info.param->name; }

}  // namespace zen::levelpack
