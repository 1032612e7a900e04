#include "app/contents.h"

#include "ads/manager/ad_manager.h"
#include "engine/canvas/box.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/scene/stage.h"
#include "standins/stand_ins.h"

namespace zen {
namespace {

void BuildTitleScene(Node& scene) {
  Node& page = scene.AddChild("canvas");
  page.Add<Canvas>();
  page.Add<Box>(Color::Hex(0xF6F2EA));
  page.AddChild("title").Add<Label>("Zentile", TextStyle{.size = 90, .face = Typeface::ExtraBold});
}

}  // namespace

void InstallContents() {
  InstallStandIns();
  AdManager::InstallHooks();

  auto& stage = Slot<Stage>();
  stage.RegisterScene(kFirstScene, BuildTitleScene);
}

}  // namespace zen
