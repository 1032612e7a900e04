#pragma once

#include <functional>
#include <string>

#include "engine/canvas/box.h"
#include "ui/style/text.h"
#include "ui/widgets/control_animation.h"
#include "ui/widgets/vantor_toggle.h"

namespace zen::style {

using Action = std::function<void()>;
using Vantor::UI::VantorButton;

/// The clips of a control that sinks a little under the finger, and is dimmed while it cannot be used.
Vantor::UI::ControlClips PressClips();
void PlayClickSound();

/// Makes any node a button, with the press clips and the click sound.
VantorButton& Pressable(Node& node, Action action);
/// For a control of one's own, such as a tile of a board: gives `node` the look of a pressed button from the next
/// frame on, or takes it back.
void ShowPress(Node& node, bool pressed);

/// A screen has one main action; the others are secondary on a page, and quiet on a card.
enum class Emphasis { Main, Secondary, Quiet };

struct Pill {
  Node& node;
  VantorButton& button;
  Label& label;
};

/// With a symbol before its words when `icon` is not empty.
Pill PillButton(Node& parent, std::string name, const Words& words, Action action, Emphasis emphasis = Emphasis::Main,
                std::string icon = {});

struct Disc {
  Node& node;
  VantorButton& button;
  Box& face;
  Icon& icon;
};

Disc IconButton(Node& parent, std::string name, std::string icon, Action action,
                Emphasis emphasis = Emphasis::Secondary);
/// A round button with a caption under it, for the tools beside a board.
Disc ToolButton(Node& parent, std::string name, std::string icon, const Words& caption, Action action);
/// Keeps the captions of the `ToolButton`s in `row` at one size, the largest at which all of them fit: a long word in
/// one language makes them all a little smaller, and they keep one baseline.
void EvenCaptions(Node& row);
/// A pill-shaped track for `TabButton`s, which share it evenly.
Node& TabRow(Node& parent);
/// One tab of a `TabRow`. While it cannot be used it is the chosen one, and is lit in the accent; it fills its parent,
/// unless a layout places it.
Pill TabButton(Node& tabs, std::string name, const Words& words, Action action);

struct Tab {
  Node& node;
  Vantor::UI::VantorToggle& toggle;
  Label& label;
};

/// The same tab as a toggle of the row's one group, for tabs that stand for a choice rather than an action.
Tab TabToggle(Node& tabs, std::string name, const Words& words);

/// A badge on the shoulder of a round button. Returns its label, whose node's parent is the badge.
Label& CornerBadge(const Disc& disc, const Words& words);

}  // namespace zen::style
