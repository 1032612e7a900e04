/*
 * Builds the faces of a month's days and the grid that holds them. MonthGrid makes all 42 places
 * up front and hands each to the caller's function, which can put a face into it with
 * BuildDayFace. ShowWeeks then switches whole rows on or off, so a change of month needs no new
 * grid.
 */
#include "ui/style/calendar.h"

#include "engine/canvas/fitters.h"
#include "engine/canvas/grid_layout.h"
#include "engine/canvas/layers.h"
#include "ui/style/arrangement.h"
#include "ui/style/cards.h"
#include "ui/style/text.h"

namespace zen::style {
namespace {

constexpr int kDaysInWeek = 7, kWeeks = 6;
/// How much a day that cannot be played lets through.
constexpr float kDimmed = 0.35f;

}  // namespace

void DayFace::ShowChosen(bool on) const {
  chosen->SetActive(on);
  Paint(*number, on ? Tone::OnAccent : Tone::Ink);
}

// Relies on the FadeGroup that BuildDayFace adds. The alpha sits on the face, so discs, marks and
// number fade together.
void DayFace::Dim(bool dim) const { face->Require<FadeGroup>().SetAlpha(dim ? kDimmed : 1); }

DayFace BuildDayFace(Node& place, const DayFaceLook& look) {
  Node& face = place.AddChild("face");
  face.Stretch();
  face.Add<AspectFitter>();
  face.Add<FadeGroup>();
  DayFace parts{.face = face};
  // The order of these calls is the stacking order, so the marks have to come between the discs
  // and the number.
  parts.today = Fill(Layer(face, "today", look.discInset), Tone::SoftAccent, Box::kPill).GetNode();
  parts.chosen = Fill(Layer(face, "chosen", look.discInset), Tone::Accent, Box::kPill).GetNode();
  if (look.marks) look.marks(face);
  parts.number = Text(face, "", Type::Counter);
  return parts;
}

Node& MonthGrid(Node& card, const std::array<std::string, 7>& weekdays, float placeAspect,
                const std::function<void(Node& place, int index)>& place) {
  Node& heads = Sized(EvenRow(card, 0), {.height = Dp(24)});
  for (const std::string& name : weekdays) Text(heads, name, Type::Caption, Tone::SoftInk);

  Node& days = card.AddChild("days");
  days.Add<GridLayout>(GridStyle{.columns = kDaysInWeek, .cellAspect = placeAspect});
  for (int index = 0; index < kDaysInWeek * kWeeks; ++index) place(days.AddChild("no day"), index);
  return days;
}

void ShowWeeks(Node& days, int placesUsed) {
  // Rounds up to whole weeks: 31 places used give (31 + 6) / 7 = 5, so the first 35 places show
  // and the last 7 do not.
  const int weeks = (placesUsed + kDaysInWeek - 1) / kDaysInWeek;
  int index = 0;
  for (const auto& place : days.Children()) place->SetActive(index++ < weeks * kDaysInWeek);
}

}  // namespace zen::style
