/*
 * Builds the gift box out of plain shapes and runs its opening, on its own or as the award over a
 * level-complete popup. `BuildGiftProgress` makes the box in its panel and `BuildGiftOverlay` the
 * hidden layer it opens on; a `GiftAward` brings the two together. `PlayGiftAwardedAnimation`
 * moves the box into that layer and waits for `PlayOpenAnimation`, which leaves the lid and base
 * switched off. `ResetGiftAward`, through `ResetUI`, closes the box and takes it home, which must
 * happen before it can be shown in its panel again.
 */
#include "games/levelpack/packs/gift_box.h"

#include "engine/core/waits.h"
#include "games/levelpack/kit/sound_manager.h"
#include "games/levelpack/kit/ui_animation.h"
#include "games/levelpack/packs/menu_look.h"
#include "ui/style/style.h"

namespace zen::levelpack {
namespace {

/// Waits while the tween runs; it may be removed meanwhile.
Task<> WhilePlaying(Ref<UIAnimation> animation) {
  while (animation && animation->IsPlaying()) co_await NextFrame();
}

// Only prepares the tween; the caller plays it. The node is switched off once faded, which is why
// `ResetUI` switches the parts on again.
UIAnimation& FadeOut(FadeGroup& group, float duration) {
  UIAnimation& fade = UIAnimation::Alpha(group, 0, duration);
  fade.style = UIAnimation::Style::EaseOut;
  fade.OnAnimationFinished([](Node& node) { node.SetActive(false); });
  return fade;
}

}  // namespace

void GiftBox::Build(Node& root) {
  root.Pin(Anchor::kCenter, Vec2{style::Dp(88)});
  Node& inside = root.AddChild("gift");
  inside.Pin(Anchor::kCenter, Vec2{style::Dp(56)});
  style::Symbol(inside, "lightbulb", style::Tone::Highlight, style::Dp(56));
  giftContainer = inside.Add<FadeGroup>();
  Node& base = root.AddChild("box");
  // The base covers the height from 0 to 0.7 and the lid from 0.62 to 0.86, so the lid overlaps
  // the base by 0.08, about 7 dp of 88.
  base.SetAnchors({0, 0}, {1, 0.7f}).SetOffsets(Insets::Sides(style::Dp(8), 0));
  style::Fill(base, style::Tone::Accent, style::Dp(8));
  Node& ribbon = base.AddChild("ribbon");
  ribbon.Pin(Anchor::kCenter, {style::Dp(12), 0}).SetAnchors({0.5f, 0}, {0.5f, 1});
  style::Fill(ribbon, style::Tone::Highlight);
  giftBase = base.Add<FadeGroup>();
  Node& lid = root.AddChild("lid");
  lid.SetAnchors({0, 0.62f}, {1, 0.86f});
  style::Fill(lid, style::Tone::Accent, style::Dp(6));
  Node& bow = lid.AddChild("bow");
  bow.Pin(Anchor::kTop, Vec2{style::Dp(22)}, {0, style::Dp(14)});
  style::Symbol(bow, "favorite", style::Tone::Highlight, style::Dp(22));
  giftTop = lid.Add<FadeGroup>();
}

// What is recorded here is what `ResetUI` returns to, so the box must already stand in its own
// place when it is created.
void GiftBox::OnCreate() {
  if (Node* parent = GetNode().Parent()) originalParent_ = *parent;
  originalScale_ = GetNode().Scale();
  originalPosition_ = GetNode().Position();
  ResetUI();
}

void GiftBox::ResetUI() {
  Node& box = GetNode();
  // The parent comes first, as scale and position were recorded relative to it.
  if (Node* parent = originalParent_.Get(); parent && box.Parent() != parent) box.SetParent(*parent);
  box.SetScale(originalScale_);
  box.SetPosition(originalPosition_);
  for (FadeGroup* part : {giftBase.Get(), giftTop.Get()}) {
    if (!part) continue;
    // Running tweens go before the values are set, or they would write over them.
    UIAnimation::DestroyAllAnimations(part->GetNode());
    part->GetNode().SetActive(true);
    part->GetNode().SetPosition({0, 0});
    part->SetAlpha(1);
  }
  if (FadeGroup* inside = giftContainer.Get()) {
    UIAnimation::DestroyAllAnimations(inside->GetNode());
    inside->GetNode().SetPosition({0, 0});
    inside->SetAlpha(0);
    inside->GetNode().SetActive(false);
  }
}

Routine GiftBox::PlayOpenAnimation() {
  Node& box = GetNode();
  if (giftContainer) giftContainer->GetNode().SetActive(false);
  Ref<UIAnimation> last;
  // The targets are relative to the parent: the box ends at full size in the middle of whatever
  // holds it. All four tweens start together with the same length, so waiting for the last one
  // covers them.
  for (const auto type : {UIAnimation::Type::PositionX, UIAnimation::Type::PositionY, UIAnimation::Type::ScaleX,
                          UIAnimation::Type::ScaleY}) {
    const bool position = type == UIAnimation::Type::PositionX || type == UIAnimation::Type::PositionY;
    UIAnimation& tween = UIAnimation::CreateUIAnimation(box, type, 1, true);
    tween.toValue = position ? 0.0f : 1.0f;
    tween.style = UIAnimation::Style::Custom;
    tween.animationCurve = animCurve;
    tween.Play();
    last = tween;
  }
  co_await WhilePlaying(last);
  co_await Delay(Seconds(0.5));
  if (giftTop) {
    UIAnimation& lift = UIAnimation::PositionY(giftTop->GetNode(), 100, 0.5f);
    lift.style = UIAnimation::Style::EaseOut;
    lift.Play();
    UIAnimation& fade = FadeOut(*giftTop, 0.5f);
    fade.Play();
    co_await WhilePlaying(fade);
  }
  // The gift's tweens are not awaited, so it is still rising when the base begins to fade. Counted
  // from the box being in place, the steps take 0.5 + 0.5 + 0.15 + 0.5 = 1.65 seconds.
  if (giftContainer) {
    Node& inside = giftContainer->GetNode();
    inside.SetActive(true);
    UIAnimation& rise = UIAnimation::PositionY(inside, 300, 0.5f);
    rise.style = UIAnimation::Style::EaseOut;
    rise.Play();
    UIAnimation& show = UIAnimation::Alpha(*giftContainer, 0, 1, 0.5f);
    show.style = UIAnimation::Style::EaseOut;
    show.startOnFirstFrame = true;
    show.Play();
  }
  co_await Delay(Seconds(0.15));
  if (giftBase) {
    UIAnimation& fade = FadeOut(*giftBase, 0.5f);
    fade.Play();
    co_await WhilePlaying(fade);
  }
}

GiftProgressView BuildGiftProgress(Node& parent, const KitPolicy& policy, GiftLead lead) {
  GiftProgressView view;
  Node& panel = style::Row(parent, {.spacing = style::kGap, .padding = Insets::All(style::Dp(12))});
  panel.SetName("gift progress");
  style::Fill(panel, style::Tone::Inset, style::kTileRadius);
  view.panel = panel;
  if (lead == GiftLead::Box) {
    Node& place = style::Sized(panel.AddChild("gift place"), {.width = style::Dp(88), .height = style::Dp(88)});
    auto& box = place.AddChild("gift box").Add<GiftBox>();
    // The curve overshoots: at 0.7 of the time its value is 1.08, so a scale going from 0.5 to 1
    // reaches 1.04 before it settles at 1.
    box.animCurve = Curve{{0, 0}, {.time = 0.7f, .value = 1.08f, .inSlope = 0, .outSlope = 0}, {1, 1}};
    view.giftBox = box;
    view.lead = place;
  } else {
    view.lead = style::Row(panel, {.spacing = style::kSmallGap});
    view.lead->SetName("gift place");
  }
  Node& texts = style::Widen(style::Column(panel, {.spacing = style::Dp(6), .justify = Justify::Center}));
  view.texts = texts;
  Node& line = style::Row(texts, {.spacing = style::kSmallGap});
  view.line = line;
  style::Widen(style::Left(style::Text(line, "Next gift", style::Type::Caption, style::Tone::SoftInk)).GetNode());
  Label& count = style::Text(line, "", style::Type::Caption, style::Tone::SoftInk);
  count.GetNode().SetName("gift count");
  view.countText = count;
  view.bar = AddProgressBar(texts, policy);
  return view;
}

GiftAward BuildGiftOverlay(Node& root) {
  // The veil lies inside the container, so that one fade of the container takes veil and box away
  // together.
  Node& over = style::Overlay(root, "gift animation");
  GiftAward parts{.giftAnimContainer = over.Add<FadeGroup>()};
  Node& veil = style::Overlay(over, "veil");
  style::Fill(veil, style::Tone::Scrim);
  parts.giftAnimBkgFade = veil.Add<FadeGroup>();
  over.SetActive(false);
  return parts;
}

void ResetGiftAward(const GiftAward& parts, std::optional<Routine>& routine) {
  if (routine) routine->Cancel();
  routine.reset();
  if (parts.giftBox) parts.giftBox->ResetUI();
  for (FadeGroup* group : {parts.giftAnimBkgFade.Get(), parts.giftAnimContainer.Get()}) {
    if (group) UIAnimation::DestroyAllAnimations(group->GetNode());
  }
  if (parts.giftAnimContainer) {
    // A routine ended during its last fade leaves the container partly clear, and the next opening
    // would be just as faint.
    parts.giftAnimContainer->SetAlpha(1);
    parts.giftAnimContainer->GetNode().SetActive(false);
  }
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the routine is tied to `owner`.
Routine PlayGiftAwardedAnimation(Component& /*owner*/, GiftAward parts, float startDelay) {
  // `parts` is a copy held by the routine, so it stays valid through the waits. It is checked
  // after the delay, because the nodes may go meanwhile.
  co_await Delay(Seconds(startDelay));
  if (!parts.giftBox || !parts.giftAnimContainer || !parts.giftAnimBkgFade) co_return;
  if (SoundManager::Exists()) SoundManager::Instance()->Play("gift-awarded");
  Node& container = parts.giftAnimContainer->GetNode();
  // Shown first: moved into a hidden container, the box would stop its owner's routines, this one among them.
  container.SetActive(true);
  // Keeping its place on screen lets the box glide from the panel to the middle instead of
  // jumping.
  parts.giftBox->GetNode().SetParent(container, Keep::PlaceOnScreen);
  UIAnimation& veil = UIAnimation::Alpha(*parts.giftAnimBkgFade, 0, 1, 0.5f);
  veil.startOnFirstFrame = true;
  veil.Play();
  co_await parts.giftBox->PlayOpenAnimation();
  co_await Delay(Seconds(1));
  if (!parts.giftAnimContainer) co_return;
  UIAnimation& fade = UIAnimation::Alpha(*parts.giftAnimContainer, 1, 0, 0.5f);
  fade.startOnFirstFrame = true;
  fade.Play();
  co_await WhilePlaying(fade);
  if (!parts.giftAnimContainer) co_return;
  container.SetActive(false);
  parts.giftAnimContainer->SetAlpha(1);
}

}  // namespace zen::levelpack
