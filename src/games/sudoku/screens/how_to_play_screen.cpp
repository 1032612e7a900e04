/*
 * Shows the tutorial as a row of pages that can be turned, with arrows and dots beneath. The page
 * view holds the current page: the arrows ask it to move, and its PageChanged signal leads back to
 * OnSelectionPageChanged, which updates the arrows and logs pages reached for the first time. The
 * intent decides between the buttons for a new player and the plain way back. When the screen
 * manager reports a change, the screen replaces itself with a new one that starts on the same
 * page.
 */
#include "games/sudoku/screens/how_to_play_screen.h"

#include "games/sudoku/screens/how_to_play_pages.h"
#include "games/sudoku/screens/parts/drawing.h"
#include "games/sudoku/screens/parts/turning.h"
#include "games/sudoku/services/localization.h"
#include "games/sudoku/services/sudoku_analytic_events.h"
#include "games/sudoku/services/sudoku_analytics.h"
#include "games/sudoku/services/sudoku_remote_config.h"
#include "games/sudoku/sudoku_application.h"
#include "games/sudoku/widgets/banner_controller.h"
#include "shell/storage/zentile_simple_storage.h"
#include "ui/geometry/screen_manager.h"
#include "ui/style/style.h"

namespace zen::Sudoku {
namespace {

using style::Term;
using Vantor::UI::ScreenManager;

void BuildPage(Node& root, Node& pages, const HowToPlayPage& content) {
  // The same room on every page, so that the pictures are equally large whatever the texts.
  constexpr float kTextHeight = style::Dp(128);
  Node& page = style::Column(pages);
  LayAcrossInLandscape(root, page);
  content.draw(Drawing::Sheet(page, kHowToPlaySheet));

  const std::string term = std::string("Text/HowToPlay_") + content.name;
  Node& texts = style::Column(page, {.spacing = style::Dp(4), .justify = Justify::Center});
  style::Sized(texts, {.minHeight = kTextHeight});
  style::Text(texts, Term(term + "Title"), style::Type::Heading);
  style::Paragraph(texts, Term(term));
}

}  // namespace

void HowToPlayScreen::Build(Node& root) {
  Node& page = TurningPage(root);
  const auto bar = style::TopBar(page, Term("Text/HowToPlay_Title"));
  backButton_ = style::IconButton(bar.leading, "back", "arrow_back", [this] { Close(); }).node;
  closeButton_ = style::IconButton(bar.trailing, "close", "close", SudokuApplication::GoToLobby).node;

  // With no minimum height and a flexible one, the pages take whatever the bar and the foot leave
  // over.
  Node& pages = style::Sized(page.AddChild("pages"), {.minHeight = 0, .flexibleHeight = 1});
  scrollView_ = pages.Add<PageView>(style::kWideGap);
  for (const HowToPlayPage& content : HowToPlayPages()) BuildPage(root, pages, content);
  // The handler uses both arrow buttons, which are made further down, so no page may be turned
  // before Build is done.
  scrollView_->PageChanged.Connect(*this, &HowToPlayScreen::OnSelectionPageChanged);

  Node& foot = style::Column(page);
  LayAcrossInLandscape(root, foot);
  Node& paging = style::Row(foot);
  // `paging` may be captured by reference because this lambda is used only within Build. The inner
  // one outlives it and so keeps just `this` and a copy of the step.
  const auto arrow = [this, &paging](std::string name, std::string icon, int step) -> Selectable& {
    // The current page is read at the click, so one step is always relative to where the player
    // is, also after a swipe or a jump.
    const auto turn = [this, step] { scrollView_->GoToPage(scrollView_->CurrentPage() + step); };
    return style::IconButton(paging, std::move(name), std::move(icon), turn).button;
  };
  previousButton_ = arrow("previous", "chevron_left", -1);
  style::PageDots(paging, *scrollView_).Require<LayoutElement>().SetFlexibleWidth(1);
  nextButton_ = arrow("next", "chevron_right", 1);
  playButton_ =
      style::PillButton(foot, "play", Term(Localization::Text::Play.key), [this] { PlayButtonClicked(); }).node;
}

void HowToPlayScreen::OnEnable() { ScreenManager::Instance()->ScreenChanged.Connect(*this, &HowToPlayScreen::Reopen); }

void HowToPlayScreen::OnDisable() {
  // Checked for null, so that the screen can also be disabled when there is no manager.
  if (const auto screen = ScreenManager::Instance()) screen->ScreenChanged.Disconnect(*this);
}

void HowToPlayScreen::OnScreenLoading() {
  // One flag sets everything here. A new player gets the close button, which leads to the lobby,
  // and the play button, while the back button and the back key are off. Otherwise it is the
  // reverse.
  const bool forNewPlayer = Intent().HasCloseButton;
  BannerController::Instance()->Enable();
  closeButton_->SetActive(forNewPlayer);
  playButton_->SetActive(forNewPlayer);
  backButton_->SetActive(!forNewPlayer);
  AndroidBackClosesScreen = !forNewPlayer;
  scrollView_->GoToPage(Intent().StartPage, Pace::Instant);
  // Called directly too, so that the arrows are right even if the jump raises no page change, as
  // when the start page is already the current one.
  ShowArrows();
}

void HowToPlayScreen::PlayButtonClicked() {
  // Outside the first run a click does nothing, which keeps the remote default below from
  // overwriting the player's own mistake limit later.
  if (!SudokuApplication::IsFirstRun()) return;
  SudokuApplication::GameSettings().SetMistakeLimitMode(SudokuRemoteConfig::MistakeLimitEnabledByDefault());
  SudokuApplication::StartNewSimpleGame(GameDifficulty::Easy, ShowAd::No, SudokuAnalytics::HowToPlayScreen);
}

void HowToPlayScreen::OnSelectionPageChanged(int page) {
  ShowArrows();
  const auto& storage = ZentileSimpleStorage::Instance();
  // The default of -1 makes page 0 count as new. With 1 stored, opening page 2 stores 2 and logs
  // it as 3, since events count from one; turning back to page 1 then logs nothing.
  if (storage.Load(kHighestPageKey, -1) >= page) return;
  storage.SaveLaterUntilStored(kHighestPageKey, page);
  SudokuAnalytics::LogEvent(FormatMask(SudokuAnalyticEvents::TutorialPageOpened, page + 1));
}

// Keeps the arrows' steps in range: with five pages the left one is off on page 0 and the right
// one on page 4.
void HowToPlayScreen::ShowArrows() {
  previousButton_->SetInteractable(scrollView_->CurrentPage() > 0);
  nextButton_->SetInteractable(scrollView_->CurrentPage() < scrollView_->PageCount() - 1);
}

Routine HowToPlayScreen::Reopen() {
  co_await NextFrame();
  // After the wait another screen may be on top, and Pop would then remove that one instead of
  // this.
  if (Navigation->Top().Get() != this) co_return;
  Navigation->Pop(Animated::No);
  // The intent is carried over along with the page, so the new screen has the same buttons. Both
  // steps go without animation, so that the swap doesn't look like navigation.
  Navigation->Push<HowToPlayScreen>(
      {.HasCloseButton = Intent().HasCloseButton, .StartPage = scrollView_->CurrentPage()}, Animated::No);
}

}  // namespace zen::Sudoku
