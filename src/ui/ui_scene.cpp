#include "ui/ui_scene.h"

#include "engine/canvas/canvas.h"
#include "ui/navigation/simple_popup.h"
#include "ui/sound/sound_manager.h"
#include "ui/style/cards.h"

namespace zen {

NavigationScreen& BuildUiScene(Node& parent, const style::Palette& palette, std::vector<ScreenTemplate> templates) {
  Node& canvas = parent.AddChild("canvas");
  canvas.Add<Canvas>();
  canvas.Add<style::Skin>(palette);
  style::Fill(canvas, style::Tone::Paper);
  canvas.Add<Vantor::Sound::SoundManager>();

  templates.insert(templates.begin(), ScreenTemplate::Of<SimplePopup>());
  canvas.Add<UIScreenFactory>(std::move(templates));
  return canvas.AddChild("screens").Add<NavigationScreen>();
}

}  // namespace zen
