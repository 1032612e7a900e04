#pragma once

#include <string>
#include <string_view>

namespace zen {

class LanguageCode {
 public:
  static constexpr std::string_view kClassName = "com.vantor.languageCode.LanguageCode";
  static constexpr std::string_view EnglishDefaultCode = "en-US";

  /// The device's language in at most two parts, such as "pt-BR" or "zh-Hans". English when the plug-in fails.
  static std::string Get();
};

}  // namespace zen
