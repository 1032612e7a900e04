/*
 * Opens popups by id and keeps the open ones in a list whose last entry is the one the back key
 * acts on. Show adds a popup to the list; the popup itself reports back through OnPopupHiding when
 * it begins to hide, and that takes it out.
 */
#include "games/levelpack/kit/popup_manager.h"

#include <algorithm>
#include <ranges>

#include "engine/core/log.h"

namespace zen::levelpack {

void PopupManager::OnCreate() {
  SingletonComponent::OnCreate();
  activePopups_.clear();
  for (const PopupInfo& info : popupInfos_) {
    if (Popup* popup = info.popup.Get()) {
      popup->Initialize();
    } else {
      Log::Error("[PopupController] The popup {} is missing, so it is left out", info.popupId);
    }
  }
}

void PopupManager::Show(const std::string& popupId, PopupData inData, PopupClosed popupClosed) {
  if (beforeShow) beforeShow();
  Popup* popup = GetPopupById(popupId);
  if (!popup) {
    Log::Error("[PopupController] Popup with id {} does not exist", popupId);
    return;
  }
  const bool listed = std::ranges::find(activePopups_, Ref<Popup>(*popup)) != activePopups_.end();
  const bool accepted = popup->Show(std::move(inData), std::move(popupClosed));
  // The popup opened last lies over the others, as the back key sees them.
  if (accepted && popup->GetNode().Parent()) {
    popup->GetNode().SetSiblingIndex(static_cast<int>(popup->GetNode().Parent()->Children().size()) - 1);
  }
  // A popup that keeps only a flag is listed while it shows, once, however often it is shown.
  if ((accepted || (popup->KeepsOnlyAFlag() && popup->IsShowing())) && !listed) activePopups_.push_back(*popup);
}

Popup* PopupManager::GetPopupById(const std::string& popupId) const {
  for (const PopupInfo& info : popupInfos_) {
    // An entry whose popup is gone is passed over, so a later one with the same id can still be
    // found.
    if (info.popupId == popupId && info.popup) return info.popup.Get();
  }
  return nullptr;
}

bool PopupManager::CloseActivePopup() {
  std::erase_if(activePopups_, [](const Ref<Popup>& popup) { return !popup; });
  if (activePopups_.empty()) return false;
  Popup& top = *activePopups_.back();
  // The entry is not erased here: Hide leads to OnPopupHiding, which does it.
  if (top.CanAndroidBackClosePopup()) top.Hide(true, {});
  return true;
}

void PopupManager::OnPopupHiding(const Popup& popup) {
  // The opener's callback runs before this and may have opened another popup, so the one that
  // hides need not be the last entry.
  const auto last = std::ranges::find(activePopups_ | std::views::reverse, &popup,
                                      [](const Ref<Popup>& entry) { return static_cast<const Popup*>(entry.Get()); });
  // A reverse iterator's base lies one past its element: for B in A, B, C it is C, hence the step
  // on before taking it.
  if (last != (activePopups_ | std::views::reverse).end()) activePopups_.erase(std::next(last).base());
}

}  // namespace zen::levelpack
