/*
 * Builds the settings row for the look, with two captions of which one shows at a time, and keeps
 * them in step with the toggle.
 */
#include "games/small/sliding/views/look_switch.h"

namespace zen {

void SlidingPuzzleToggleLabel::ToggleLabel(bool toggleState) const {
  numberPuzzle_->SetActive(!toggleState);
  colorPuzzle_->SetActive(toggleState);
}

style::VantorToggle& SlidingPuzzle::LookSwitch(Node& list, bool useColorSlide) {
  auto& toggle = style::SwitchRow(list, "colors", "palette", "Colors");
  // The captions go into the parent of the row's own label, so they stand with its title.
  Node& texts = *toggle.GetNode().GetInChildren<Label>(Search::All)->GetNode().Parent();
  const auto detail = [&](const char* words) -> Node& {
    auto& label = style::Left(style::Paragraph(texts, words, style::Type::Caption));
    label.SetFace(Typeface::Medium);
    return label.GetNode();
  };
  auto& labels = texts.Add<SlidingPuzzleToggleLabel>(detail("Plain numbers"), detail("A color for each row"));
  toggle.Switched.Connect(labels, [&labels](bool on, Pace) { labels.ToggleLabel(on); });
  // The first state is set silently, so the captions are set by hand as well; otherwise both could
  // show until the first switch.
  toggle.SetOnSilently(useColorSlide);
  labels.ToggleLabel(useColorSlide);
  return toggle;
}

}  // namespace zen
