/*
 * Builds the menu as three cards of rows and sends each row to its target: another screen pushed
 * on the stack, a page of the support site, or a mail to support. The card of debug tools is shown
 * only if the game server reports debug mode. The game is paused from the moment the screen has
 * loaded until it closes, so the calls in OnScreenLoaded and OnClose belong together.
 */
#include "games/sudoku/screens/main_menu_screen.h"

#include "games/sudoku/screens/debug_cheat_screen.h"
#include "games/sudoku/screens/debug_info_activator.h"
#include "games/sudoku/screens/how_to_play_screen.h"
#include "games/sudoku/screens/language_screen.h"
#include "games/sudoku/screens/settings_screen.h"
#include "games/sudoku/screens/statistics_screen.h"
#include "platform/core/sdk.h"
#include "platform/device/support_config.h"
#include "platform/network/game_server.h"
#include "shell/debug/debug_info_screen.h"
#include "ui/navigation/navigation_screen.h"
#include "ui/style/style.h"

namespace zen::Sudoku {

void MainMenuScreen::Build(Node& root) {
  using style::LinkRow, style::Term;

  Node& page = style::OpenEndedPage(root);
  const auto bar = style::TopBar(page, Term("Text/Menu_Title"));
  style::IconButton(bar.leading, "back", "arrow_back", [this] { Close(); });
  bar.title.GetNode().Add<DebugInfoActivator>(*this);
  Node& body = style::PageBody(page);

  Node& game = style::ListCard(body);
  LinkRow(game, "settings", "settings", Term("Text/Settings_Title"), [this] { SettingsButtonClicked(); });
  LinkRow(game, "statistics", "leaderboard", Term("Text/Stats_Title"), [this] { StatsButtonClicked(); });
  LinkRow(game, "how to play", "school", Term("Text/HowToPlay_Title"), [this] { HowToPlayButtonClicked(); });
  LinkRow(game, "language", "language", Term("Text/Language_Title"), [this] { LanguageButtonClicked(); });

  // Built in any case and kept, so that OnStart can show or hide the card as a whole. Its labels
  // are plain strings instead of terms, so they are not looked up for translation.
  debugView_ = style::ListCard(body);
  LinkRow(*debugView_, "cheats", "auto_fix_high", "Cheats", [this] { DebugCheatsButtonClicked(); });
  LinkRow(*debugView_, "debug info", "bug_report", "Debug information", [this] { ShowDebugInfo(); });

  Node& help = style::ListCard(body);
  LinkRow(help, "faq", "help_outline", Term("Text/Menu_FAQ"), [this] { FAQButtonClicked(); });
  LinkRow(help, "support", "mail_outline", Term("Text/Menu_ContactUs"), [this] { ContactUsButtonClicked(); });
  LinkRow(help, "terms", "description", Term("Text/Menu_Terms"), [this] { TermsButtonClicked(); });
  LinkRow(help, "privacy", "verified_user", Term("Text/Menu_Privacy"), [this] { PrivacyPolicyButtonClicked(); });
}

// Decided here and not again in this class, so a debug mode that changes later leaves the card as
// it is.
void MainMenuScreen::OnStart() { debugView_->SetActive(SDK::GameServer().DebugMode()); }
void MainMenuScreen::OnScreenLoaded() { GamePause::Begin(); }
// The only place in this class that ends the pause. The handlers below push their screens without
// touching it, so the game stays paused while the player is in the settings, for example.
void MainMenuScreen::OnClose() { GamePause::End(); }

// These push and do not close the menu, which stays beneath on the stack, so closing the new
// screen leads back to it.
void MainMenuScreen::SettingsButtonClicked() { Navigation->Push<SettingsScreen>(); }
void MainMenuScreen::StatsButtonClicked() { Navigation->Push<StatisticsScreen>(); }
void MainMenuScreen::HowToPlayButtonClicked() { Navigation->Push<HowToPlayScreen>(); }
void MainMenuScreen::LanguageButtonClicked() { Navigation->Push<LanguageScreen>(); }
void MainMenuScreen::DebugCheatsButtonClicked() { Navigation->Push<DebugCheatScreen>(); }
void MainMenuScreen::ShowDebugInfo() { Navigation->Push<DebugInfoScreen>(); }

// Only paths are given, with their leading slash; the site they belong to is left to
// SupportConfig.
void MainMenuScreen::TermsButtonClicked() { SupportConfig::Instance().OpenSitePage("/tos"); }
void MainMenuScreen::PrivacyPolicyButtonClicked() { SupportConfig::Instance().OpenSitePage("/privacy"); }
void MainMenuScreen::FAQButtonClicked() { SupportConfig::Instance().OpenSitePage("/sudoku-faq"); }
// A fixed string and not a term, so it stays the same whatever language the player has chosen.
void MainMenuScreen::ContactUsButtonClicked() { SupportConfig::Instance().SendEmailToSupport("Sudoku Support"); }

}  // namespace zen::Sudoku
