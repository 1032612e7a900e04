#include "games/block_puzzle/screens/daily/calendar_day_cell.h"

#include <fmt/format.h>

#include "engine/canvas/fitters.h"
#include "engine/canvas/layers.h"
#include "games/block_puzzle/screens/daily/gems.h"

namespace zen::BlockPuzzle {
namespace {

using style::Dp;
using style::Tone;

Node& Layer(Node& parent, std::string name, float inset) {
  Node& layer = parent.AddChild(std::move(name));
  layer.Stretch(Insets::All(inset));
  return layer;
}

}  // namespace

void CalendarDayCell::Build(Node& node) {
  Node& face = node.AddChild("face");
  face.Stretch();
  face.Add<AspectFitter>();
  face.Add<FadeGroup>();
  face_ = face;
  today_ = style::Fill(Layer(face, "today", Dp(2)), Tone::SoftAccent, Box::kPill).GetNode();
  selected_ = style::Fill(Layer(face, "selected", Dp(2)), Tone::Accent, Box::kPill).GetNode();
  won_ = Layer(face, "won", Dp(7));
  number_ = style::Text(face, "", style::Type::Counter);
  button_ = style::Pressable(node, [this] { Tapped.Raise(); });
}

void CalendarDayCell::Show(const Look& look) {
  const bool shown = look.type != CalendarMonth::DayType::Hidden;
  GetNode().SetName(shown ? fmt::format("day/{}", look.day) : "no day");
  face_->SetActive(shown);
  button_->SetInteractable(shown);
  if (!shown) return;
  face_->Require<FadeGroup>().SetAlpha(look.type == CalendarMonth::DayType::Future ? 0.35f : 1);
  today_->SetActive(look.today && !look.selected);
  selected_->SetActive(look.selected);
  won_->SetActive(look.completed);
  if (look.completed && shownMonth_ != look.month) {
    won_->DestroyChildren();
    CreateGemForMonth(look.month, *won_).ActivateDropShadow(false);
    shownMonth_ = look.month;
  }
  // A won day shows its gem, and its number small beneath.
  number_->SetText(look.completed ? "" : std::to_string(look.day));
  style::Paint(*number_, look.selected ? Tone::OnAccent : Tone::Ink);
}

}  // namespace zen::BlockPuzzle
