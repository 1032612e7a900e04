/*
 * Builds nodes with the layouts, sizes and anchors that screens are put together from. What a node
 * asks of its row or column goes through `Sized`. Two components go on working after that:
 * `ShrinkToRoom` scales a piece to its room, and `EdgeFades` shows or hides the fades of a
 * scrolling column.
 */
#include "ui/style/arrangement.h"

#include <algorithm>

#include "engine/canvas/box.h"
#include "engine/canvas/fitters.h"
#include "engine/canvas/layers.h"
#include "engine/canvas/scroll_view.h"

namespace zen::style {
namespace {

constexpr float kFadeHeight = Dp(28);

/// Scales the piece to the height that its room was given.
class ShrinkToRoom : public Component {
 public:
  ShrinkToRoom(Node& piece, float height) : piece_(piece), height_(height) {}

 private:
  void OnLateUpdate() override {
    // For a piece 80 high, a room of 60 gives 0.75, and one of 30 gives 0.375, which hides it.
    // `height_` must be above zero.
    const float scale = std::min(GetNode().Height() / height_, 1.0f);
    // Much smaller, it would read as a speck: it gives its room to the spacing.
    piece_->SetActive(scale >= kLeastScale);
    piece_->SetScale(std::max(scale, kLeastScale));
  }

  static constexpr float kLeastScale = 0.5f;

  Ref<Node> piece_;
  float height_;
};

/// Shows each fade only while there is more to scroll to on its side.
class EdgeFades : public Component {
 public:
  EdgeFades(Node& top, Node& bottom) : top_(top), bottom_(bottom) {}

 private:
  void OnCreate() override { view_ = GetNode().Require<ScrollView>(); }
  void OnLateUpdate() override {
    // One unit of slack keeps a view that rests almost at its end from showing a fade. When there
    // is nothing to scroll, both offsets are 0 and both fades stay hidden.
    top_->SetActive(view_->Offset() > 1);
    bottom_->SetActive(view_->Offset() < view_->MaxOffset() - 1);
  }

  Ref<Node> top_, bottom_;
  Ref<ScrollView> view_;
};

/// Opaque at the edge of `view` that `outward` points to, and clear where the rows are read.
Node& EdgeFade(Node& view, Tone ground, Vec2 outward) {
  const Vec2 edge = outward.y > 0 ? Anchor::kTop : Anchor::kBottom;
  Node& fade = view.AddChild(outward.y > 0 ? "top fade" : "bottom fade");
  fade.SetAnchors({0, edge.y}, {1, edge.y}).SetPivot(edge).SetHeight(kFadeHeight);
  auto& box = fade.Add<Box>();
  Paint(box, ground);
  // The gradient holds a colour, not a tone, so it is built anew when the skin changes. It reads
  // the box's colour, and so has to come after `Paint`.
  const auto follow = [&box, outward] {
    box.SetGradient(Gradient{.to = box.GetColor().WithAlpha(0), .direction = -outward});
  };
  follow();
  if (auto* skin = view.GetInParents<Skin>()) skin->Changed.Connect(box, follow);
  fade.SetActive(false);
  return fade;
}

}  // namespace

Node& Column(Node& parent, const LinearStyle& arrangement) {
  return parent.AddChild("column").Add<ColumnLayout>(arrangement).GetNode();
}

Node& Row(Node& parent, const LinearStyle& arrangement) {
  return parent.AddChild("row").Add<RowLayout>(arrangement).GetNode();
}

Node& EvenRow(Node& parent, float spacing) {
  return Row(parent, {.spacing = spacing, .justify = Justify::EqualShares, .across = Across::Stretch});
}

Node& ScrollColumn(Node& parent, const LinearStyle& arrangement) {
  Node& view = parent.AddChild("scroll");
  Node& content = view.Add<ScrollView>().Content();
  // The shadows of cards reach out sideways, and a little above the first and below the last.
  view.Require<Mask>().SetInsets(Insets::Sides(-kMargin, 0));
  // Replaces any padding that came with `arrangement`.
  content.Add<ColumnLayout>(arrangement).SetPadding({.top = Dp(4), .bottom = kSmallGap});
  return content;
}

void FadeEdges(Node& column, Tone ground) {
  auto* scroll = column.GetInParents<ScrollView>();
  if (!scroll) return;
  Node& view = scroll->GetNode();
  // The fades hang on the view, not on the column, so they stay at its edges while the rows move.
  // Each call adds another pair.
  view.Add<EdgeFades>(EdgeFade(view, ground, {0, 1}), EdgeFade(view, ground, {0, -1}));
}

Node& Shrinkable(Node& parent, std::string name, Vec2 size) {
  Node& room = Sized(parent.AddChild(std::move(name)), {.width = size.x, .height = size.y, .minHeight = 0});
  Node& piece = room.AddChild("piece");
  piece.Pin({0.5f, 0.5f}, size).SetPivot({0.5f, 0.5f});
  room.Add<ShrinkToRoom>(piece, size.y);
  return piece;
}

Node& Spacer(Node& parent, float weight) {
  // The parent needs its layout by now: without a `RowLayout` it is taken for a column.
  const bool inRow = parent.Get<RowLayout>() != nullptr;
  return Sized(parent.AddChild("spacer"), inRow ? Sizing{.flexibleWidth = weight} : Sizing{.flexibleHeight = weight});
}

Node& Gap(Node& parent, float height) { return Sized(parent.AddChild("gap"), {.height = height}); }

Node& BoardArea(Node& parent, std::string name, float aspect, FitAspect fit) {
  Node& room = Sized(parent.AddChild("room"), {.flexibleWidth = 1, .flexibleHeight = 1});
  return room.AddChild(std::move(name)).Add<AspectFitter>(aspect, fit).GetNode();
}

Node& Sized(Node& node, const Sizing& sizing) {
  node.GetOrAdd<LayoutElement>().SetSizing(sizing);
  return node;
}

// The width of 0 asks for nothing up front, so the node lives on its share of the spare width
// alone.
Node& Widen(Node& node) { return Sized(node, {.width = 0, .flexibleWidth = 1}); }

Node& Overlay(Node& parent, std::string name) { return Sized(parent.AddChild(std::move(name)), {.ignored = true}); }

// Unlike an `Overlay`, it is not marked as ignored, so it belongs under a parent without a row or
// column layout.
Node& Layer(Node& parent, std::string name, float inset) {
  Node& layer = parent.AddChild(std::move(name));
  layer.Stretch(Insets::All(inset));
  return layer;
}

}  // namespace zen::style
