/*
 * Builds buttons, tabs and badges, and the clips that move them. The pill and round buttons get a
 * face and an ink by their `Emphasis`, and leave clicks, sound and clips to `Pressable`. Tabs
 * share `TabFace` instead and light up where a button would dim, through the clips of `TabButton`
 * or the switch of `TabToggle`. The returned structs hold references, so they are good only as
 * long as the nodes are.
 */
#include "ui/style/buttons.h"

#include <cmath>
#include <vector>

#include "engine/animation/clip_player.h"
#include "engine/animation/ease.h"
#include "engine/canvas/fitters.h"
#include "engine/canvas/layers.h"
#include "ui/sound/common_sounds.h"
#include "ui/style/arrangement.h"
#include "ui/style/cards.h"

namespace zen::style {
namespace {

// A wide control sinks by the same few points as a small one, not by the same share.
float PressedScale(const Node& node) { return 1 - std::min(0.08f, Dp(8) / std::max(node.Width(), 1.0f)); }

// Spares a node that was never dimmed a `FadeGroup`, yet sets an existing one back to 1.
void Dim(Node& node, float alpha) {
  if (alpha < 1 || node.Get<FadeGroup>()) node.GetOrAdd<FadeGroup>().SetAlpha(alpha);
}

// Goes with `Face`: when the face of an emphasis changes there, the ink here must still be
// readable on it.
Tone InkFor(Emphasis emphasis) { return emphasis == Emphasis::Main ? Tone::OnAccent : Tone::Ink; }

Box& Face(Node& node, Emphasis emphasis) {
  if (emphasis == Emphasis::Quiet) return Fill(node, Tone::Inset, Box::kPill);
  return Raise(node, emphasis == Emphasis::Main ? Tone::Accent : Tone::Card, Box::kPill);
}

// A column stretches its children across; without the maximum, a disc over a wide caption would
// lose its round shape.
Node& Round(Node& node) { return Sized(node, {.width = kTouchSize, .height = kTouchSize, .maxWidth = kTouchSize}); }

struct TabParts {
  Node& node;
  Label& label;
  /// Lights the tab, or puts it out.
  std::function<void(bool)> choose;
};

TabParts TabFace(Node& tabs, std::string name, const Words& words) {
  Node& tab = tabs.AddChild(std::move(name));
  tab.Stretch();
  Node& lit = tab.AddChild("lit");
  lit.Stretch(Insets::All(Dp(4)));
  Fill(lit, Tone::Accent, Box::kPill);
  auto& label = Text(tab, words, Type::Strong);
  label.GetNode().Stretch(Insets::Sides(kSmallGap, 0));
  // Captures `Ref`s by value, as the function outlives this call inside clips and signals.
  return {tab, label, [lit = Ref(lit), label = Ref(label)](bool chosen) {
            lit->SetActive(chosen);
            Paint(*label, chosen ? Tone::OnAccent : Tone::Ink);
          }};
}

constexpr char kCaption[] = "caption";

class CaptionSizer : public Component {
 private:
  void OnLateUpdate() override {
    const float natural = StyleOf(Type::Caption).size;
    float scale = 1;
    std::vector<Label*> captions;
    for (Label* label : GetNode().GetAllInChildren<Label>()) {
      if (label->GetNode().Name() != kCaption) continue;
      captions.push_back(label);
      // Scales the width back to the natural size, so that captions can grow again once there is
      // room. With a natural size of 12 and 60 of room, captions 50 and 80 wide give scales of 1
      // and 0.75, so all are set at 9.
      const float width = label->Request(Axis::Horizontal).preferred * natural / label->Style().size;
      if (width > 0) scale = std::min(scale, label->GetNode().Width() / width);
    }
    // Steps of a quarter point, so that a size that was just set does not move the next frame's sum.
    const float size = std::floor(natural * scale * 4) / 4;
    for (Label* label : captions) {
      if (label->Style().size != size) label->SetFontSize(size);
    }
  }
};

}  // namespace

Vantor::UI::ControlClips PressClips() {
  const auto press = [](Node& node, float progress) {
    // Starts half sunk, so that even a short tap shows. A node that sinks to 0.92 begins at 0.96.
    node.SetScale(Lerp(1.0f, PressedScale(node), Lerp(0.5f, 1.0f, Eased(Ease::OutQuad, progress))));
  };
  const auto release = [](Node& node, float progress) {
    node.SetScale(Lerp(PressedScale(node), 1.0f, Eased(Ease::OutQuad, progress)));
  };
  // The disabling clip also resets the scale, or a control disabled under the finger could stay
  // sunk.
  return {
      .activeStateAnimation = {"Press", 60ms, press},
      .normalStateAnimation = {"Release", 120ms, release},
      .disabledAnimation = {"Disable", 0ms, [](Node& node, float) { Dim(node, 0.4f), node.SetScale(1); }},
      .enabledAnimation = {"Enable", 0ms, [](Node& node, float) { Dim(node, 1); }},
  };
}

void PlayClickSound() { PlaySound(Sounds::kClick); }

void ShowPress(Node& node, bool pressed) {
  auto& player = node.GetOrAdd<ClipPlayer>();
  if (!player.Find("Press")) {
    auto clips = PressClips();
    player.Add(std::move(clips.activeStateAnimation));
    player.Add(std::move(clips.normalStateAnimation));
  }
  player.Play(pressed ? "Press" : "Release");
}

VantorButton& Pressable(Node& node, Action action) {
  auto& button = node.Add<VantorButton>(PlayClickSound);
  // An empty `std::function` would throw when called. Without an action the control still sinks
  // and makes its sound.
  if (action) button.Clicked.Connect(button, std::move(action));
  node.Add<Vantor::UI::ButtonAnimation>(PressClips());
  return button;
}

Pill PillButton(Node& parent, std::string name, const Words& words, Action action, Emphasis emphasis,
                std::string icon) {
  Node& node = Row(parent, {.spacing = kSmallGap, .padding = Insets::Sides(kMargin, 0), .justify = Justify::Center});
  Sized(node, {.height = kButtonHeight}).SetName(std::move(name));
  Face(node, emphasis);
  if (!icon.empty()) Symbol(node, std::move(icon), InkFor(emphasis), Dp(22));
  auto& label = Text(node, words, Type::Strong, InkFor(emphasis));
  return {node, Pressable(node, std::move(action)), label};
}

Disc IconButton(Node& parent, std::string name, std::string icon, Action action, Emphasis emphasis) {
  Node& node = Round(parent.AddChild(std::move(name)));
  auto& face = Face(node, emphasis);
  return {node, Pressable(node, std::move(action)), face, Symbol(node, std::move(icon), InkFor(emphasis))};
}

Disc ToolButton(Node& parent, std::string name, std::string icon, const Words& caption, Action action) {
  Node& node = Column(parent, {.spacing = Dp(4)});
  node.SetName(std::move(name));
  Node& disc = Round(node.AddChild("disc"));
  auto& face = Face(disc, Emphasis::Secondary);
  auto& symbol = Symbol(disc, std::move(icon));
  Text(node, caption, Type::Caption).GetNode().SetName(kCaption);
  // The whole column is the button, caption included, while the face and the symbol belong to the
  // disc alone.
  return {node, Pressable(node, std::move(action)), face, symbol};
}

void EvenCaptions(Node& row) { row.GetOrAdd<CaptionSizer>(); }

Node& TabRow(Node& parent) {
  Node& tabs = Sized(EvenRow(parent, 0), {.height = kTouchSize});
  Raise(tabs, Tone::Card, Box::kPill);
  return tabs;
}

Pill TabButton(Node& tabs, std::string name, const Words& words, Action action) {
  const auto [tab, label, choose] = TabFace(tabs, std::move(name), words);
  // These two clips carry the light in place of the dimming. `Pressable` is not used here, since
  // it would add the plain press clips.
  auto clips = PressClips();
  clips.disabledAnimation = {"Chosen", 0ms, [choose](Node&, float) { choose(true); }};
  clips.enabledAnimation = {"Unchosen", 0ms, [choose](Node&, float) { choose(false); }};
  auto& button = tab.Add<VantorButton>(PlayClickSound);
  if (action) button.Clicked.Connect(button, std::move(action));
  tab.Add<Vantor::UI::ButtonAnimation>(std::move(clips));
  return {tab, button, label};
}

Tab TabToggle(Node& tabs, std::string name, const Words& words) {
  const auto [tab, label, choose] = TabFace(tabs, std::move(name), words);
  // `TabFace` leaves the accent showing, so it is put out until the toggle reports a switch.
  choose(false);
  auto& toggle = tab.Add<Vantor::UI::VantorToggle>();
  toggle.SetGroup(&tabs.GetOrAdd<ToggleGroup>());
  toggle.onClick.Connect(toggle, PlayClickSound);
  // Follows `Switched` rather than `onClick`, so that a tab also goes dark when another of its
  // group is chosen.
  toggle.Switched.Connect(toggle, [choose](bool on, Pace) { choose(on); });
  return {tab, toggle, label};
}

Label& CornerBadge(const Disc& disc, const Words& words) {
  // Hangs on the node of the face, which for a `ToolButton` is the disc and not the captioned
  // column.
  auto& label = Badge(disc.face.GetNode(), words, Tone::Accent, Tone::OnAccent);
  Node& badge = *label.GetNode().Parent();
  badge.SetAnchors(Anchor::kTopRight, Anchor::kTopRight).SetPosition(Vec2{-Dp(3)});
  badge.Add<ContentFitter>();
  return label;
}

}  // namespace zen::style
