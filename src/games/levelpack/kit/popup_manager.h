#pragma once

#include <functional>
#include <string>
#include <vector>

#include "games/levelpack/kit/popup.h"
#include "games/levelpack/kit/singleton_component.h"

namespace zen::levelpack {

/// The scene's popups by id: it opens them, keeps the open ones in order and offers the back key to the top one.
class PopupManager : public SingletonComponent<PopupManager> {
 public:
  struct PopupInfo {
    std::string popupId;
    Ref<Popup> popup;
  };

  explicit PopupManager(std::vector<PopupInfo> popups = {}) : popupInfos_(std::move(popups)) {}

  /// Runs before every show: a game that drags pieces lets go of the one held.
  std::function<void()> beforeShow;

  void Show(const std::string& popupId) { Show(popupId, {}, {}); }
  void Show(const std::string& popupId, PopupData inData) { Show(popupId, std::move(inData), {}); }
  void Show(const std::string& popupId, PopupData inData, PopupClosed popupClosed);
  /// Null, without a word, when there is none.
  Popup* GetPopupById(const std::string& popupId) const;
  /// Whether a popup was open: the top one closes as cancelled when the back key may close it, and swallows the key
  /// either way.
  bool CloseActivePopup();
  /// From the popup, as it begins to hide.
  void OnPopupHiding(const Popup& popup);
  /// The caller initialises the popup.
  void Add(std::string popupId, Popup& popup) { popupInfos_.push_back({std::move(popupId), popup}); }

  const std::vector<Ref<Popup>>& ActivePopups() const { return activePopups_; }

 protected:
  void OnCreate() override;

 private:
  std::vector<PopupInfo> popupInfos_;
  std::vector<Ref<Popup>> activePopups_;
};

}  // namespace zen::levelpack
