#pragma once

#include <optional>

#include "engine/animation/curve.h"
#include "engine/canvas/label.h"
#include "engine/canvas/layers.h"
#include "engine/scene/routine.h"
#include "games/levelpack/kit/progress_bar.h"
#include "games/levelpack/kit/ui_component.h"

namespace zen::levelpack {

/// A wrapped box that opens to show what it holds: it grows into place, its lid lifts away, the gift rises out and
/// the box fades.
class GiftBox : public UiComponent {
 public:
  Ref<FadeGroup> giftBase, giftTop, giftContainer;
  /// The easing of the box's way into place; linear without one.
  std::optional<Curve> animCurve;

  Routine PlayOpenAnimation();
  /// Closed again, where and as large as it was made.
  void ResetUI();

 protected:
  void Build(Node& root) override;
  void OnCreate() override;

 private:
  Ref<Node> originalParent_;
  Vec2 originalScale_{1}, originalPosition_{0};
};

/// The parts of a level-complete popup that show a gift being given.
struct GiftAward {
  Ref<GiftBox> giftBox;
  /// Over the whole popup: where the box opens.
  Ref<FadeGroup> giftAnimContainer;
  /// The veil behind the opening box.
  Ref<FadeGroup> giftAnimBkgFade;
};

/// What leads the way to the next gift: a box that opens over the popup, or what the game puts in the line itself.
enum class GiftLead { Box, None };

/// A level-complete popup's way to the next gift: the box beside "Next gift", its count and a bar, on an inset panel.
struct GiftProgressView {
  Ref<Node> panel;
  /// None without a box.
  Ref<GiftBox> giftBox;
  /// What leads the panel: the box's place, or a row for the game's own marks.
  Ref<Node> lead;
  /// The column of the line and the bar, and the line, for what a game adds.
  Ref<Node> texts, line;
  Ref<Label> countText;
  Ref<ProgressBar> bar;
};
GiftProgressView BuildGiftProgress(Node& parent, const KitPolicy& policy, GiftLead lead = GiftLead::Box);

/// Over the whole popup, hidden: the place where the gift opens, on a veil of its own. No box yet.
GiftAward BuildGiftOverlay(Node& root);
/// Ends an opening under way and closes the box where it was made.
void ResetGiftAward(const GiftAward& parts, std::optional<Routine>& routine);

/// After `startDelay`: the sound "gift-awarded", the box moved over the popup on a veil and opened, a second to look
/// at it, and then all of it fades away. Tied to `owner`.
Routine PlayGiftAwardedAnimation(Component& owner, GiftAward parts, float startDelay);

}  // namespace zen::levelpack
