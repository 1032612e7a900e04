/*
 * Looks up prompt texts by trying the remote key and then the default key in the preferred
 * language, and falls back to the default key in the current language.
 */
#include "ads/popups/localization_helper.h"

#include "engine/core/runtime.h"
#include "engine/system/languages.h"
#include "platform/device/language_code.h"

namespace zen::Vantor::Popups::LocalizationHelper {
namespace {

/// Empty, which stands for the current language, when the app does not have the device's.
std::string DeviceLanguage() {
  const std::string code = LanguageCode::Get();
  // For "pt-BR" this tries "pt-BR" and then "pt". A code without a hyphen is simply tried twice,
  // since substr then keeps all of it.
  for (const std::string& candidate : {code, code.substr(0, code.find('-'))}) {
    if (const auto* language = Slot<Languages>().FindLanguage(candidate)) return language->code;
  }
  return {};
}

std::string Translation(std::string_view key, std::string_view language = {}) {
  return Slot<Languages>().Find(key, language).value_or("");
}

}  // namespace

std::string GetLocalizedString(std::string_view defaultKey, std::string_view remoteKey, TextLanguage language) {
  const std::string preferred = language == TextLanguage::Device ? DeviceLanguage() : "";
  for (const std::string_view key : {remoteKey, defaultKey}) {
    if (std::string text = Translation(key, preferred); !text.empty()) return text;
  }
  // Reached when the preferred language has neither text; the remote key isn't tried again.
  return Translation(defaultKey);
}

std::string GetLocalizedStringWithDefaultValue(std::string_view defaultKey, std::string_view defaultValue,
                                               std::string_view remoteKey, TextLanguage language) {
  const std::string text = GetLocalizedString(defaultKey, remoteKey, language);
  // A text that equals its own key counts as missing, so the user sees the default value and not a
  // raw key.
  return text.empty() || text == defaultKey ? std::string(defaultValue) : text;
}

}  // namespace zen::Vantor::Popups::LocalizationHelper
