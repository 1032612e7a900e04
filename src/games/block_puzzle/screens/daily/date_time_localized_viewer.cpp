/*
 * Keeps a label showing a date in the current language, formatting it anew on Init and on each
 * language change.
 */
#include "games/block_puzzle/screens/daily/date_time_localized_viewer.h"

#include "engine/core/date_format.h"
#include "engine/core/runtime.h"
#include "engine/core/text.h"
#include "engine/system/languages.h"
#include "games/block_puzzle/meta/language_manager.h"

namespace zen::BlockPuzzle {

void DateTimeLocalizedViewer::OnCreate() {
  Slot<Languages>().Changed.Connect(*this, [this] { SetText(); });
  // Until Init is called the label shows the present date.
  time_ = DateTime::Now();
  SetText();
}

void DateTimeLocalizedViewer::Init(DateTime date) {
  time_ = date;
  SetText();
}

void DateTimeLocalizedViewer::SetText() {
  // The label is looked up when first needed and again while none is found; without one, the date
  // is kept but nothing is written.
  if (!textComponent_) textComponent_ = GetNode().Get<Label>();
  if (!textComponent_) return;
  const auto& languages = Slot<Languages>();
  const std::string pattern = OverrideDatePattern(languages.Translate(i2lPattern_), dayFormat_, monthFormat_,
                                                  LanguageManager::Language(), time_.Day());
  textComponent_->SetText(Capitalize(FormatDate(time_, pattern, languages.CurrentDateNames())));
}

}  // namespace zen::BlockPuzzle
