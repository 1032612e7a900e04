#pragma once

#include "engine/canvas/fitters.h"
#include "engine/canvas/layout_element.h"
#include "engine/canvas/linear_layout.h"
#include "engine/scene/node.h"
#include "ui/style/metrics.h"
#include "ui/style/palette.h"

namespace zen::style {

/// Stretches its children across.
Node& Column(Node& parent, const LinearStyle& arrangement = {.spacing = kGap});
/// Centres its children across.
Node& Row(Node& parent, const LinearStyle& arrangement = {.spacing = kGap});
/// A row whose children are all equally wide.
Node& EvenRow(Node& parent, float spacing = kGap);
/// A column that takes the spare height, and scrolls when its children need more. Returns the column.
Node& ScrollColumn(Node& parent, const LinearStyle& arrangement = {.spacing = kGap});

/// Lets the rows of a `ScrollColumn` fade out at each edge beyond which there are more, over a ground of that tone.
void FadeEdges(Node& column, Tone ground);

/// Takes a share of the spare room of a row or a column.
Node& Spacer(Node& parent, float weight = 1);
/// Takes that much room in a column, on top of the spacing around it.
Node& Gap(Node& parent, float height);
/// As large a rectangle of that shape as the spare room of a column allows, centred in it: the place for a board.
Node& BoardArea(Node& parent, std::string name, float aspect = 1, FitAspect fit = FitAspect::InsideParent);

/// A piece drawn at a fixed size that gives way in a column too short for everything, such as an emblem over a title:
/// it asks for `size` but may be squeezed to nothing, and what is built into the returned child, which has that size,
/// is scaled down to the room that it gets, and hidden when that is under half its size. It never grows.
Node& Shrinkable(Node& parent, std::string name, Vec2 size);

/// Sets what a node asks of its row or column.
Node& Sized(Node& node, const Sizing& sizing);
/// Lets a node take the spare width of its row, and give way when there is too little.
Node& Widen(Node& node);
/// Adds a child that no row or column places: it fills its parent until it is pinned.
Node& Overlay(Node& parent, std::string name);
/// Adds a child that covers its parent but for `inset` on every side: one layer of a picture.
Node& Layer(Node& parent, std::string name, float inset = 0);

}  // namespace zen::style
