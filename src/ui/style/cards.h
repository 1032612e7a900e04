#pragma once

#include "engine/canvas/box.h"
#include "ui/style/text.h"

namespace zen::style {

/// Fills the node with a flat rounded rectangle.
Box& Fill(Node& node, Tone tone, float radius = 0);
/// The same, lifted off the page by a soft shadow.
Box& Raise(Node& node, Tone tone = Tone::Card, float radius = kCardRadius);

/// A raised column.
Node& Card(Node& parent);
/// A small card with a caption over a figure. Returns the figure.
Label& ScoreChip(Node& parent, std::string name, const Words& caption);
/// A small pill with a word or a count on it. Returns the label; its node's parent is the pill.
Label& Badge(Node& parent, const Words& words, Tone fill = Tone::Highlight, Tone ink = Tone::OnHighlight);
/// A large symbol on a disc: the picture at the head of a popup or a notice.
Node& Emblem(Node& parent, std::string icon, Tone fill = Tone::SoftAccent, Tone ink = Tone::Accent);

}  // namespace zen::style
