/*
 * Writes a signed difference into the label and plays the opening or closing clip on the player of
 * its own node, which `Build` makes sure exists.
 */
#include "ui/widgets/value_notification_label.h"

#include <fmt/format.h>

#include "engine/animation/clip_player.h"

namespace zen::Vantor::UI {

void VantorValueNotificationLabel::ShowValue(std::int64_t difference) {
  if (difference == 0) return;
  label_->SetColor(difference < 0 ? settings_.negativeColour : settings_.positiveColour);
  label_->SetText(fmt::format("{:+}", difference));
  PlayAnimation(settings_.openAnimation);
}

void VantorValueNotificationLabel::HideValue() {
  if (settings_.closeAnimation) PlayAnimation(*settings_.closeAnimation);
}

void VantorValueNotificationLabel::Build(Node& node) { node.GetOrAdd<ClipPlayer>(); }

void VantorValueNotificationLabel::OnCreate() {
  // Auto-play is cleared first, so that the player starts no clip of its own over the off look.
  GetNode().Require<ClipPlayer>().SetAutoPlay({});
  PlayAnimation(settings_.offAnimation);
}

void VantorValueNotificationLabel::PlayAnimation(const AnimationClip& clip) const {
  GetNode().Require<ClipPlayer>().Play(clip);
}

}  // namespace zen::Vantor::UI
