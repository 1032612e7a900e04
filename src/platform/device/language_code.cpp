/*
 * Asks the plug-in for the locale and shortens it, with a second look at the system language for
 * Chinese.
 */
#include "platform/device/language_code.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/text.h"
#include "engine/system/device.h"
#include "engine/system/plugins.h"

namespace zen {
namespace {

std::string AskPlugin() {
  try {
    return Slot<Plugins>().Call(LanguageCode::kClassName, "getDefaultLocale").get<std::string>();
  } catch (const std::exception& error) {
    Log::Exception(error);
    return std::string(LanguageCode::EnglishDefaultCode);
  }
}

std::optional<std::string> SystemChineseScript() {
  const auto parts = Split(Slot<Device>().language, '-');
  // Nothing is known without a second part; "zh-TW" gives "zh-Hant" and "zh-CN" gives "zh-Hans".
  if (parts.size() < 2 || parts[0] != "zh") return std::nullopt;
  const bool traditional = parts[1] == "Hant" || parts[1] == "TW" || parts[1] == "HK" || parts[1] == "MO";
  return traditional ? "zh-Hant" : "zh-Hans";
}

}  // namespace

std::string LanguageCode::Get() {
  const std::string code = AskPlugin();
  // "zh-Hans-CN" becomes "zh-Hans". A shorter Chinese code takes its script from the system
  // language, and stays as it is if that tells nothing.
  if (const auto parts = Split(code, '-'); parts.size() > 2) return parts[0] + "-" + parts[1];
  return code.starts_with("zh") ? SystemChineseScript().value_or(code) : code;
}

}  // namespace zen
