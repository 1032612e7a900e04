/*
 * Holds the actions and the masking that several debug pages share, as free functions without
 * state.
 */
#include "shell/debug/debug_actions.h"

#include <stdexcept>

#include "engine/core/runtime.h"
#include "engine/system/preferences.h"
#include "shell/storage/zentile_simple_storage.h"
#include "ui/navigation/simple_popup.h"

namespace zen::DebugActions {

// A secret of 10 characters gives 6 stars and its last 4 characters. From 16 characters on the
// result stays at 12 stars and 4 characters, so it no longer tells the length.
std::string MaskSecret(std::string_view secret) {
  constexpr std::size_t kShown = 4, kMostStars = 12;
  if (secret.size() <= kShown) return std::string(secret.size(), '*');
  const std::size_t hidden = secret.size() - kShown;
  return std::string(std::min(hidden, kMostStars), '*').append(secret.substr(hidden));
}

void DeleteStoredData() {
  ZentileSimpleStorage::Instance().DeleteAll();
  Slot<Preferences>().DeleteAll();
}

// Nothing is deleted here: the deletion is handed over as the action of the yes button.
void ClearStoredData(INavigation& navigation) {
  navigation.ShowPopup<SimplePopup>({.Message = "Are you sure you want to clear stored data?",
                                     .TitleKey = "Text/Common_Warning",
                                     .YesButtonAction = DeleteStoredData});
}

void TestException() { throw std::runtime_error("Test Exception"); }

}  // namespace zen::DebugActions
