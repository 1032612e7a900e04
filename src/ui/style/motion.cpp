/*
 * Holds the shared motion of screens and two effects. Pages and popups run the same state machine,
 * built by Animate, and differ only in the pose they pass in: a shift or a scale. Celebrate
 * launches confetti that removes itself, while Glow keeps one ring on the button and replays its
 * pulses.
 */
#include "ui/style/motion.h"

#include "engine/animation/ease.h"
#include "engine/animation/particle_emitter.h"
#include "engine/animation/particle_graphic.h"
#include "engine/animation/state_machine.h"
#include "engine/animation/tween.h"
#include "engine/canvas/box.h"
#include "engine/canvas/layers.h"
#include "ui/navigation/ui_screen.h"
#include "ui/style/arrangement.h"
#include "ui/style/metrics.h"
#include "ui/style/palette.h"

namespace zen::style {
namespace {

// Of the whole change. Opening, the paper covers the screen below before the words of this one show; closing, the
// words go before the paper: no two screens' words are ever read over each other.
constexpr float kPaperCovers = 0.4f, kWordsCome = 0.3f;
// In time: opening takes 240 ms, with the paper full at 96 ms and the words starting at 72 ms.
// Closing takes 180 ms, with the words gone at 90 ms and the paper starting to go at 63 ms.
constexpr float kWordsGo = 0.5f, kPaperGoes = 0.35f;

constexpr char kGlowName[] = "glow";

/// `pose` gets how far the content is there, from 0 to 1; the paper of `root` comes and goes around it.
void Animate(Node& root, Node& content, const std::function<void(float)>& pose) {
  using Screen = UIScreenWithoutIntent;
  const std::string idle(Screen::AnimatorStateIdle), close(Screen::AnimatorStateClose), off(Screen::AnimatorStateOff);
  // The lambdas outlive this call inside the state machine, so they hold the pose by copy and the
  // fade groups by Ref. The pose follows the words and not the paper, so movement and fade stay in
  // step.
  const auto show = [pose, paper = Ref(root.GetOrAdd<FadeGroup>()), words = Ref(content.GetOrAdd<FadeGroup>())](
                        float paperShown, float wordsShown) {
    paper->SetAlpha(paperShown);
    words->SetAlpha(wordsShown);
    pose(wordsShown);
  };
  const auto opening = [show](Node&, float progress) {
    show(Eased(Motion::kScreenEase, Portion(progress, 0, kPaperCovers)),
         Eased(Motion::kScreenEase, Portion(progress, kWordsCome, 1)));
  };
  const auto closing = [show](Node&, float progress) {
    // The eased value is taken from 1 rather than run backwards, so closing also starts fast and
    // ends gently.
    show(1 - Eased(Motion::kScreenEase, Portion(progress, kPaperGoes, 1)),
         1 - Eased(Motion::kScreenEase, Portion(progress, 0, kWordsGo)));
  };
  // The idle, close and off states and both triggers take their names from the screen class, so
  // that the two sides agree. Close names no state to come from, and the steps to idle and off
  // need no trigger.
  root.Add<StateMachine>()
      .AddState({"Unopened"})
      .AddState({"Open", Motion::kScreenOpening, opening})
      .AddState({idle})
      .AddState({close, Motion::kScreenClosing, closing})
      .AddState({off})
      .AddTransition({.to = close, .trigger = std::string(Screen::AnimatorTriggerClose)})
      .AddTransition({.from = "Unopened", .to = "Open", .trigger = std::string(Screen::AnimatorTriggerOpen)})
      .AddTransition({.from = "Open", .to = idle})
      .AddTransition({.from = close, .to = off});
}

}  // namespace

void AnimateAsPage(Node& root, Node& content) {
  // The content starts Dp(16) low and rises: at a presence of 0.5 it is still Dp(8) below its
  // place.
  Animate(root, content,
          [content = Ref(content)](float presence) { content->SetShift({0, Lerp(-Dp(16), 0.0f, presence)}); });
}

void AnimateAsPopup(Node& root, Node& card) {
  Animate(root, card, [card = Ref(card)](float presence) { card->SetScale(Lerp(0.92f, 1.0f, presence)); });
}

void Celebrate(Node& root) {
  // The colours are read once, so confetti in flight keeps them if the palette changes.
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
  // Connected before Play, so the end of the burst cannot be missed. Each call has its own cannon,
  // so bursts may overlap.
  emitter.Finished.Connect(cannon, &Node::Destroy);
  emitter.Play();
}

void Glow(Node& button) {
  constexpr int kPulses = 3;
  constexpr Seconds kSwell = 350ms, kFade = 650ms;
  Node* ring = button.Find(kGlowName);
  if (!ring) {
    const Color light = PaletteAt(button).highlight;
    ring = &Overlay(button, kGlowName);
    // The negative inset puts the ring Dp(5) outside the button on every side.
    ring->Stretch(Insets::All(-Dp(5)));
    ring->Add<Box>(BoxStyle{.fill = kTransparent,
                            .corners = Corners::All(Box::kPill),
                            .border = {.width = Dp(3), .color = light},
                            .shadow = {.color = light.WithAlpha(0.6f), .blur = Dp(8)}});
  }
  auto& fade = ring->GetOrAdd<FadeGroup>();
  // Running pulses must stop before the alpha is reset, or they would go on changing it alongside
  // the new ones.
  Tween::KillAll(*ring);
  fade.SetAlpha(0);
  std::vector<Tween> pulses;
  // Each pulse takes 350 + 650 ms, so the three last 3 seconds and end with the ring clear.
  for (int pulse = 0; pulse < kPulses; ++pulse) {
    pulses.push_back(Tween::Fade(*ring, 1, kSwell).Ease(Ease::OutQuad));
    pulses.push_back(Tween::Fade(*ring, 0, kFade).Ease(Ease::InQuad));
  }
  Tween::Sequence(*ring, pulses);
}

}  // namespace zen::style
