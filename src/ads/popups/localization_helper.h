#pragma once

#include <string>
#include <string_view>

/// The texts of the native prompts. A remote key, where one is given and has a text, goes before the default key.
namespace zen::Vantor::Popups::LocalizationHelper {

enum class TextLanguage {
  App,
  Device,  ///< Where the app has that language; for prompts that look like the system's own.
};

/// Empty when neither key has a text.
std::string GetLocalizedString(std::string_view defaultKey, std::string_view remoteKey = {},
                               TextLanguage language = TextLanguage::App);
std::string GetLocalizedStringWithDefaultValue(std::string_view defaultKey, std::string_view defaultValue,
                                               std::string_view remoteKey = {},
                                               TextLanguage language = TextLanguage::App);

}  // namespace zen::Vantor::Popups::LocalizationHelper
