#pragma once

#include <string>
#include <string_view>

namespace zen::BlockPuzzle {

/// The player's language, kept by its code under "user_lang"; the remote default serves until one is stored.
class LanguageManager {
 public:
  static constexpr std::string_view UserLanguagePrefs = "user_lang";

  /// The code in use, after InitLanguageIfNeed.
  static std::string Language();
  /// Stores and applies the code when it differs from the one in use.
  static void SetLanguage(const std::string& code);
  static void InitLanguageIfNeed();
  static void SaveLanguage(const std::string& code);
};

}  // namespace zen::BlockPuzzle
