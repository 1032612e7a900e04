/*
 * Lists the enabled languages as rows of one toggle group and keeps the player's pick apart from
 * the language in use. Loading the screen copies the current language into the pick, and tapping a
 * row only changes the pick. Confirm hands the pick to SetLanguage and closes, while leaving with
 * the back key or the page's back action drops it.
 */
#include "games/block_puzzle/screens/meta/language_select_screen.h"

#include "engine/core/runtime.h"
#include "engine/system/languages.h"
#include "games/block_puzzle/meta/kerrowa_analytics.h"
#include "games/block_puzzle/meta/language_manager.h"
#include "games/block_puzzle/rules/kerrowa_analytic_events.h"
#include "ui/navigation/navigation_screen.h"
#include "ui/style/style.h"

namespace zen::BlockPuzzle {
namespace {

/// The language's own name for itself, in its own type.
std::string OwnName(const LanguageEntry& language) {
  // Both lookups pass the entry's own code, not the language in use. Without a translated name the
  // entry's plain name stands in, and without a font prefix nothing is put before it.
  const auto& languages = Slot<Languages>();
  const auto name = languages.Find("Screen_Popup_Language/Labels/" + language.name, language.code);
  return languages.Find("Fonts/FontPrefix", language.code).value_or("") + name.value_or(language.name);
}

}  // namespace

void LanguageSelectScreen::Build(Node& root) {
  Node& page = style::Page(root, style::Term("Language/Title"), [this] { OnAndroidBackPressed(); });
  list_ = style::ListCard(page);
  group_ = list_->Add<ToggleGroup>();
  style::Spacer(page);
  style::PillButton(page, "confirm", style::Term("Language/Confirm"), [this] { OnClickConfirm(); });
}

void LanguageSelectScreen::OnScreenLoading() {
  selectedLanguage_ = LanguageManager::Language();
  for (const LanguageEntry& language : Slot<Languages>().Enabled()) {
    auto& row = style::ListRow(*list_, "language/" + language.code, "", "").Add<style::ChoiceRow>();
    row.Initialize(language.code, OwnName(language), *group_, language.code == selectedLanguage_);
    row.Selected.Connect(*this, [this](const style::ChoiceRow& chosen) { SelectLanguage(chosen.Key()); });
  }
  KerrowaAnalytics::LogEvent(KerrowaAnalyticEvents::LanguageMenu);
}

// Confirm and back both ask this first, so neither acts while another screen lies on top or there
// is no navigation.
bool LanguageSelectScreen::IsTop() const { return Navigation && Navigation->Top().Get() == this; }

void LanguageSelectScreen::OnAndroidBackPressed() {
  if (IsTop()) Close();
}

void LanguageSelectScreen::SetLanguage(const std::string& code) {
  // Confirming the language already in use stores nothing and logs nothing.
  if (code == LanguageManager::Language()) return;
  LanguageManager::SetLanguage(code);
  KerrowaAnalytics::LogEvent(KerrowaAnalyticEvents::LanguageSelected, {{"value", code}});
}

void LanguageSelectScreen::OnClickConfirm() {
  if (!IsTop()) return;
  SetLanguage(selectedLanguage_);
  Close();
}

}  // namespace zen::BlockPuzzle
