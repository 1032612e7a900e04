/*
 * Looks up the key in the language now in force; the result is a plain string that follows no
 * later change.
 */
#include "ui/techart/localization_utils.h"

#include "engine/core/runtime.h"
#include "engine/system/languages.h"

namespace zen::Vantor::TechArt::LocalizationUtils {

std::string GetLocalizedText(const std::optional<std::string>& key, const std::string& fallback) {
  return key && !key->empty() ? Slot<Languages>().Translate(*key) : fallback;
}

}  // namespace zen::Vantor::TechArt::LocalizationUtils
