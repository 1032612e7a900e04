/*
 * Holds the language code of this run in a slot and writes each newly chosen code to the
 * preferences. Both Language and SetLanguage first run InitLanguageIfNeed, so the slot is filled
 * before it is read or compared.
 */
#include "games/block_puzzle/meta/language_manager.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/system/languages.h"
#include "engine/system/preferences.h"
#include "games/block_puzzle/rules/kerrowa_config.h"

namespace zen::BlockPuzzle {
namespace {

/// The code in use in this run.
struct ChosenLanguage {
  std::optional<std::string> code;
};

}  // namespace

std::string LanguageManager::Language() {
  InitLanguageIfNeed();
  return *Slot<ChosenLanguage>().code;
}

void LanguageManager::SetLanguage(const std::string& code) {
  InitLanguageIfNeed();
  if (code != Slot<ChosenLanguage>().code) SaveLanguage(code);
}

void LanguageManager::InitLanguageIfNeed() {
  if (Slot<ChosenLanguage>().code) return;
  const auto& preferences = Slot<Preferences>();
  // The default is stored too, so a later change of the remote default no longer reaches this
  // install.
  SaveLanguage(preferences.HasKey(UserLanguagePrefs) ? preferences.GetString(UserLanguagePrefs)
                                                     : KerrowaConfig::DefaultLanguage());
}

void LanguageManager::SaveLanguage(const std::string& code) {
  // A refused code is only logged; it still becomes the code in use and is stored.
  if (!Slot<Languages>().SetCurrent(code))
    Log::Warning("There is no language \"{}\": the texts stay as they are", code);
  Slot<ChosenLanguage>().code = code;
  auto& preferences = Slot<Preferences>();
  preferences.SetString(UserLanguagePrefs, code);
  preferences.Flush();
}

}  // namespace zen::BlockPuzzle
