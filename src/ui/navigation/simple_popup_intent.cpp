/*
 * Resolves a popup's texts and runs the action that belongs to the answer.
 */
#include "ui/navigation/simple_popup_intent.h"

#include "ui/techart/localization_utils.h"

namespace zen {

SimplePopupIntent::Texts SimplePopupIntent::Translated() const {
  const auto choose = [](const std::string& key, const std::string& plain) {
    return key.empty() ? plain : Vantor::TechArt::LocalizationUtils::GetLocalizedText(key, plain);
  };
  return {choose(TitleKey, Title), choose(MessageKey, Message), choose(YesButtonTextKey, YesButtonText),
          choose(NoButtonTextKey, NoButtonText)};
}

void SimplePopupIntent::RunAction(bool yes) const {
  // Works on a copy of the function, so the action may outlive the intent it came from; an unset
  // one is skipped.
  if (const auto action = yes ? YesButtonAction : NoButtonAction) action();
}

}  // namespace zen
