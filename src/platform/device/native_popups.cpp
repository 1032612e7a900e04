/*
 * Passes both kinds of popup through one coroutine to the installed dialogs, and settles the
 * result there.
 */
#include "platform/device/native_popups.h"

#include "engine/core/runtime.h"

namespace zen {
namespace {

using InstalledDialogs = std::shared_ptr<INativeDialogs>;

Task<bool> Show(NativeDialog dialog, NativePopups::Callback callback) {
  // This copy keeps the dialogs alive while one is open, even if Install replaces them.
  const InstalledDialogs dialogs = Slot<InstalledDialogs>();
  const bool choseYes = dialogs && co_await dialogs->Show(dialog);
  // With one button the result is true even when nothing is installed; a question then gives
  // false.
  const bool result = choseYes || !dialog.no;
  if (callback) callback(result);
  co_return result;
}

}  // namespace

void NativePopups::Install(std::shared_ptr<INativeDialogs> dialogs) { Slot<InstalledDialogs>() = std::move(dialogs); }

Task<bool> NativePopups::ShowPopup(std::string title, std::string message, std::string yes, Callback callback) {
  return Show({std::move(title), std::move(message), std::move(yes)}, std::move(callback));
}

Task<bool> NativePopups::ShowPopup(std::string title, std::string message, std::string yes, std::string no,
                                   Callback callback) {
  return Show({std::move(title), std::move(message), std::move(yes), std::move(no)}, std::move(callback));
}

}  // namespace zen
