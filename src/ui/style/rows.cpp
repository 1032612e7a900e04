/*
 * Builds the rows of a list card and the headings over it. ListRow lays out what rows share, and
 * LinkRow, SwitchRow and ValueRow call it first, then add their own control, so that it lands at
 * the right end. Rows must go straight into the list node, because a row decides whether to draw a
 * hairline by looking at the list's children. A switch keeps no state of its own look: the
 * toggle's animation clips drive SwitchLook.
 */
#include "ui/style/rows.h"

#include "engine/animation/ease.h"
#include "engine/canvas/layers.h"
#include "ui/sound/common_sounds.h"
#include "ui/style/arrangement.h"
#include "ui/style/cards.h"

namespace zen::style {
namespace {

/// A switch's track and knob.
class SwitchLook : public Component {
 public:
  /// From 0, off, to 1, on.
  void Show(float amount) {
    // Needs Build to have run, since lit_ and knob_ are set there. The unlit track keeps its
    // alpha, and the lit one fades in over it.
    lit_->SetAlpha(amount);
    // The knob is as wide as the track is high, less an inset at both sides, so at amount 1 its
    // right edge lies one inset from the track's end, as its left edge does at 0.
    knob_->SetPosition({kSwitchKnobInset + amount * (kSwitchWidth - kSwitchHeight), 0});
  }

 private:
  void Build(Node& node) override {
    Sized(node, {.width = kSwitchWidth, .height = kSwitchHeight});
    Fill(node.AddChild("unlit"), Tone::SoftInk, Box::kPill).GetNode().Add<FadeGroup>(kSwitchOffAlpha);
    lit_ = Fill(node.AddChild("lit"), Tone::Accent, Box::kPill).GetNode().Add<FadeGroup>();
    knob_ = node.AddChild("knob");
    knob_->Pin(Anchor::kLeft, Vec2{kSwitchHeight - 2 * kSwitchKnobInset});
    Raise(*knob_, Tone::OnAccent, Box::kPill);
  }

  Ref<FadeGroup> lit_;
  Ref<Node> knob_;
};

Vantor::UI::ControlClips SwitchClips(Ref<SwitchLook> look) {
  auto clips = PressClips();
  clips.activeStateAnimation = {"On", 140ms, [look](Node&, float t) { look->Show(Eased(Ease::OutCubic, t)); }};
  // Runs the same curve backwards: it shows 1 at t = 0 and 0 at t = 1.
  clips.normalStateAnimation = {"Off", 140ms, [look](Node&, float t) { look->Show(1 - Eased(Ease::OutCubic, t)); }};
  return clips;
}

}  // namespace

Node& ListCard(Node& parent) {
  Node& list = Column(parent, {.padding = Insets::Sides(0, Dp(4))});
  list.SetName("list");
  Raise(list);
  return list;
}

Label& SectionTitle(Node& parent, const Words& words) {
  Node& row = Row(parent, {.padding = {.left = kMargin, .top = Dp(4)}});
  return Text(row, words, Type::Caption, Tone::SoftInk);
}

Node& ListRow(Node& list, std::string name, std::string icon, const Words& words, const Words& detail) {
  // Has to be read before Row adds the new row, which would otherwise count as a child and give
  // the first row a line too.
  const bool isFirst = list.Children().empty();
  Node& row = Row(list, {.spacing = kGap, .padding = Insets::Sides(kMargin, Dp(10))});
  Sized(row, {.minHeight = kRowHeight}).SetName(std::move(name));
  if (!isFirst) {
    Node& line = Overlay(row, "line");
    // Anchored to both top corners, the line takes the row's width less a margin at either side.
    line.SetAnchors(Anchor::kTopLeft, Anchor::kTopRight).SetSizeOffset({-2 * kMargin, kHairline});
    Fill(line, Tone::Inset);
  }
  if (!icon.empty()) Symbol(row, std::move(icon), Tone::Accent);
  Node& texts = Widen(Column(row, {}));
  Left(Paragraph(texts, words, Type::Body, Tone::Ink)).SetFace(Typeface::SemiBold);
  if (!detail.text.empty()) Left(Paragraph(texts, detail, Type::Caption)).SetFace(Typeface::Medium);
  return row;
}

VantorButton& LinkRow(Node& list, std::string name, std::string icon, const Words& words, Action action,
                      const Words& detail) {
  Node& row = ListRow(list, std::move(name), std::move(icon), words, detail);
  Symbol(row, "chevron_right", Tone::SoftInk);
  return Pressable(row, std::move(action));
}

VantorToggle& SwitchRow(Node& list, std::string name, std::string icon, const Words& words, const Words& detail) {
  Node& row = ListRow(list, std::move(name), std::move(icon), words, detail);
  auto& toggle = row.Add<VantorToggle>();
  // The switch is made here, after the texts, which puts it at the row's right end. The toggle
  // sits on the row itself, so the whole row answers a tap.
  row.Add<Vantor::UI::ToggleAnimation>(SwitchClips(row.AddChild("switch").Add<SwitchLook>()));
  toggle.onClick.Connect(toggle, [] { PlaySound(Sounds::kToggle); });
  return toggle;
}

Label& ValueRow(Node& list, std::string name, std::string icon, const Words& words) {
  // The figure starts empty, for the caller to set.
  return Text(ListRow(list, std::move(name), std::move(icon), words), "", Type::Counter);
}

}  // namespace zen::style
