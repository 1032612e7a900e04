/*
 * Lists the supported languages as rows of one toggle group and passes the selected row's key to
 * Localization as the new language.
 */
#include "games/sudoku/screens/language_screen.h"

#include "games/sudoku/screens/language_button.h"
#include "games/sudoku/services/localization.h"
#include "ui/style/style.h"

namespace zen::Sudoku {

void LanguageScreen::Build(Node& root) {
  contentParent_ = style::ListCard(style::Page(root, style::Term("Text/Language_Title"), [this] { Close(); }));
  toggleGroup_ = contentParent_->Add<ToggleGroup>();
}

void LanguageScreen::OnScreenLoading() {
  for (const std::string& language : Localization::SupportedLanguages()) {
    auto& button = style::ListRow(*contentParent_, "language/" + language, "", language).Add<LanguageButton>();
    button.Initialize(language, *toggleGroup_, language == Localization::CurrentLanguage());
    // Connected after Initialize, so that a selection raised while the current language's row is
    // set up does not count as the player's choice.
    button.Selected.Connect(*this, [this](const style::ChoiceRow& row) { LanguageSelected(row.Key()); });
  }
}

void LanguageScreen::LanguageSelected(const std::string& language) { Localization::SetLanguage(language); }

}  // namespace zen::Sudoku
