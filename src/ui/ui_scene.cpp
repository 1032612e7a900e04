/*
 * Assembles the node tree of the interface: one canvas with the skin, the sound, the haptics and
 * the screens, and beside it a second one for the ad blocker. The shorter overload passes a plain
 * NavigationScreen to the longer, which does the work and returns the navigation it was given.
 */
#include "ui/ui_scene.h"

#include "ads/manager/ad_blocker.h"
#include "engine/canvas/canvas.h"
#include "ui/geometry/screen_manager.h"
#include "ui/navigation/simple_popup.h"
#include "ui/sound/haptic_feedback.h"
#include "ui/sound/sound_manager.h"
#include "ui/style/cards.h"

namespace zen {
namespace {

constexpr float kSmallestTabletInches = 7;
// 728 at 160 to the inch makes 4.55 inches.
constexpr float kBigBannerInches = 728.0f / 160;

}  // namespace

NavigationScreen& BuildUiScene(Node& parent, const style::Palette& palette, std::vector<ScreenTemplate> templates) {
  return BuildUiScene(parent, palette, std::move(templates),
                      [](Node& node) -> NavigationScreen& { return node.Add<NavigationScreen>(); });
}

NavigationScreen& BuildUiScene(Node& parent, const style::Palette& palette, std::vector<ScreenTemplate> templates,
                               const std::function<NavigationScreen&(Node&)>& addNavigation) {
  Node& canvas = parent.AddChild("canvas");
  canvas.Add<Canvas>();
  // The skin sits on the canvas, so that the fill and the screens below find its palette.
  canvas.Add<style::Skin>(palette);
  style::Fill(canvas, style::Tone::Paper);
  canvas.Add<Vantor::Sound::SoundManager>();
  canvas.Add<HapticFeedback>();
  canvas.Add<Vantor::UI::ScreenManager>(Vantor::UI::ScreenSettings{
      .minWidescreenDiagonalInInches = kSmallestTabletInches, .minScreenWidthForBigBannerInInches = kBigBannerInches});

  // The simple popup goes in ahead of the caller's templates, so callers need not list it.
  templates.insert(templates.begin(), ScreenTemplate::Of<SimplePopup>());
  canvas.Add<UIScreenFactory>(std::move(templates));
  // Called once the canvas has its managers and the factory, so that they are in place when the
  // navigation is added.
  auto& navigation = addNavigation(canvas.AddChild("screens"));

  // A canvas of its own, because the stack's input lock switches off every pointer on the screens' canvas.
  Node& overScreens = parent.AddChild("ad_blocker");
  overScreens.Add<Canvas>();
  overScreens.Add<AdBlocker>();
  return navigation;
}

}  // namespace zen
