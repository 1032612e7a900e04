#include "ui/style/motion.h"

#include "engine/animation/ease.h"
#include "engine/animation/particle_emitter.h"
#include "engine/animation/particle_graphic.h"
#include "engine/animation/state_machine.h"
#include "engine/canvas/layers.h"
#include "ui/navigation/ui_screen.h"
#include "ui/style/arrangement.h"
#include "ui/style/palette.h"

namespace zen::style {
namespace {

constexpr auto kOpening = 240ms;
// A little less than two polls of the stack, which keeps input blocked until it sees the end.
constexpr auto kClosing = 180ms;

/// `pose` gets how far the screen is there, from 0 to 1.
void Animate(Node& root, const std::function<void(float)>& pose) {
  using Screen = UIScreenWithoutIntent;
  const std::string idle(Screen::AnimatorStateIdle), close(Screen::AnimatorStateClose), off(Screen::AnimatorStateOff);
  const auto show = [pose, fade = Ref(root.GetOrAdd<FadeGroup>())](float presence) {
    fade->SetAlpha(Portion(presence, 0, 0.8f));
    pose(presence);
  };
  root.Add<StateMachine>()
      .AddState({"Unopened"})
      .AddState({"Open", kOpening, [show](Node&, float progress) { show(Eased(Ease::OutCubic, progress)); }})
      .AddState({idle})
      .AddState({close, kClosing, [show](Node&, float progress) { show(1 - Eased(Ease::OutQuad, progress)); }})
      .AddState({off})
      .AddTransition({.to = close, .trigger = std::string(Screen::AnimatorTriggerClose)})
      .AddTransition({.from = "Unopened", .to = "Open", .trigger = std::string(Screen::AnimatorTriggerOpen)})
      .AddTransition({.from = "Open", .to = idle})
      .AddTransition({.from = close, .to = off});
}

}  // namespace

void AnimateAsPage(Node& root, Node& content) {
  Animate(root, [content = Ref(content)](float presence) { content->SetShift({0, Lerp(-Dp(20), 0.0f, presence)}); });
}

void AnimateAsPopup(Node& root, Node& card) {
  Animate(root, [card = Ref(card)](float presence) { card->SetScale(Lerp(0.9f, 1.0f, presence)); });
}

void Celebrate(Node& root) {
  const Palette palette = PaletteAt(root);
  Node& cannon = Overlay(root, "confetti");
  cannon.Pin({0.5f, 0.62f}, {0, 0});
  auto& emitter = cannon.Add<ParticleEmitter>(ParticleSettings{
      .burst = 90,
      .area = {Dp(120), Dp(20)},
      .lifetime = {1.4f, 2.4f},
      .speed = {Dp(250), Dp(900)},
      .direction = {35, 145},
      .width = {Dp(7), Dp(11)},
      .heightToWidth = 0.55f,
      .rotation = {0, 360},
      .spin = {-300, 300},
      .tumble = {200, 600},
      .colors = {palette.accent, palette.highlight, Color::Hex(0xEF476F), Color::Hex(0x06D6A0), Color::Hex(0x4D9FEA)},
      .gravity = {0, -Dp(620)},
      .drag = 2.4f,
  });
  cannon.Add<ParticleGraphic>();
  emitter.Finished.Connect(cannon, &Node::Destroy);
  emitter.Play();
}

}  // namespace zen::style
