/*
 * Shows the gems won in the daily challenge, month by month, in a popup with a button to play on.
 * Build lays out the frame once, and each loading of the screen fills the list again from the
 * stored progress. Two variants replace parts of the layout: one has a home button beside the play
 * button, the other a heading for the first gem. Closing, playing and going home act only while
 * the popup is on top of its stack.
 */
#include "games/block_puzzle/screens/daily/collections_screens.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/system/languages.h"
#include "games/block_puzzle/meta/daily_challenge_manager.h"
#include "games/block_puzzle/meta/kerrowa_analytics.h"
#include "games/block_puzzle/meta/month_oldest_info.h"
#include "games/block_puzzle/rules/kerrowa_analytic_events.h"
#include "games/block_puzzle/screens/daily/date_time_localized_viewer.h"
#include "games/block_puzzle/screens/daily/gems.h"
#include "games/block_puzzle/screens/daily/meta_games.h"
#include "ui/navigation/navigation_screen.h"

namespace zen::BlockPuzzle {
namespace {

using style::Dp;
using style::Term;
using style::Tone;
using style::Type;

/// A month's name over the places of its four gems, those won filled.
void MonthRow(Node& list, const CollectionGemItem& item) {
  Node& month = style::Column(list, {.spacing = style::kSmallGap, .padding = Insets::Sides(Dp(8), Dp(8))});
  month.SetName(fmt::format("month/{}", MonthIdByDate(item.Date)));
  Label& name = style::Left(style::Text(month, "", Type::Strong, Tone::SoftInk));
  // The label is made empty, and the viewer is given the date to write the month's name from.
  name.GetNode().Add<DateTimeLocalizedViewer>().Init(item.Date);
  Node& gems = style::EvenRow(month, style::kGap);
  for (int index = 0; index < MonthChallengeProgress::kGemCount; ++index) {
    Node& place = style::Sized(gems.AddChild(fmt::format("gem/{}", index)), {.height = Dp(52)});
    style::Fill(place, Tone::Inset, Dp(14));
    Node& inner = place.AddChild("inner");
    inner.Stretch(Insets::All(Dp(6)));
    // Gems fill from the left: with a count of 2, "gem/0" and "gem/1" get a gem while the other
    // places stay empty.
    if (index < item.GemsCount) CreateGemTemplate(item.Date, index, inner).ActivateDropShadow(true);
  }
}

}  // namespace

std::vector<CollectionGemItem> PopupCollectionsScreen::GetItems() const {
  std::vector<CollectionGemItem> items;
  for (const DateTime month : MonthOldestInfo::GetAllMonth()) {
    auto& holder = KerrowaDailyChallengeManager::GetMonthProgressByDate(month);
    const auto record = holder.GetDataValue();
    // A damaged count shows no more than the four gems there are.
    items.push_back({.Date = holder.GetDate(),
                     .GemsCount = std::clamp(record ? record->Gems : 0, 0, MonthChallengeProgress::kGemCount)});
    // A limit of 0 or less means no limit. Months are counted before those without gems are
    // dropped: with a limit of 1 and no gem in the first month, the result is empty and the next
    // month is not shown instead.
    if (GetLimit() > 0 && static_cast<int>(items.size()) >= GetLimit()) break;
  }
  std::erase_if(items, [](const CollectionGemItem& item) { return item.GemsCount <= 0; });
  return items;
}

void PopupCollectionsScreen::Build(Node& root) {
  Node& card = style::PopupFrame(root);
  style::PopupHeader(card, Term("Collections/Title"), [this] { OnAndroidBackPressed(); });
  BuildIntro(card);
  // Both the list and the empty notice are made here; OnScreenLoading decides which of them is
  // seen.
  list_ = style::ScrollColumn(card, {.spacing = 0});
  empty_ = &style::Paragraph(card, Term("Collections/Empty")).GetNode();
  BuildButtons(card);
}

void PopupCollectionsScreen::BuildButtons(Node& card) {
  playLabel_ = style::PillButton(card, "play", Term("Collections/Play"), [this] { OnClickPlay(); }).label;
}

void PopupCollectionsScreen::OnScreenLoading() {
  // The old rows go first, or a second loading would add the months again below them.
  list_->DestroyChildren();
  const auto items = GetItems();
  for (const CollectionGemItem& item : items) MonthRow(*list_, item);
  list_->SetActive(!items.empty());
  empty_->SetActive(items.empty());
  // The text depends on whether a main game is under way, so it is chosen at each loading and
  // replaces the one set in Build. A layout without a play label skips this.
  if (playLabel_) {
    playLabel_->SetText(
        Slot<Languages>().Translate(MetaGames::IsMainGameActive() ? "Collections/Continue" : "Collections/NewGame"));
  }
  KerrowaAnalytics::LogEvent(KerrowaAnalyticEvents::DCCollectionScreen);
}

bool PopupCollectionsScreen::IsTop() const { return Navigation && Navigation->Top().Get() == this; }

// The header's close button comes through here too, so a tap while another screen lies on top does
// nothing.
void PopupCollectionsScreen::OnAndroidBackPressed() {
  if (IsTop()) Close();
}

void PopupCollectionsScreen::OnClickPlay() {
  if (!IsTop()) return;
  MetaGames::StartGame({.Info = {.Mode = GameLogic::Mode::Basic}, .ScreenName = "Collections"});
}

void PopupCollectionCurrentMonthScreen::BuildButtons(Node& card) {
  Node& row = style::EvenRow(card);
  style::PillButton(
      row, "home", Term("Collections/Home"),
      [this] {
        if (IsTop()) MetaGames::PushLobby();
      },
      style::Emphasis::Secondary);
  // The label must be kept here as well, since OnScreenLoading changes its text through this
  // member.
  playLabel_ = style::PillButton(row, "play", Term("Collections/Play"), [this] { OnClickPlay(); }).label;
}

void PopupCollectionFirstGemScreen::BuildIntro(Node& card) {
  style::Paragraph(card, Term("Collections/FirstGem"), Type::Heading, Tone::Ink).GetNode().SetName("first gem");
}

}  // namespace zen::BlockPuzzle
