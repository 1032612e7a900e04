#pragma once

#include <functional>
#include <string>

#include "games/levelpack/kit/popup.h"
#include "games/levelpack/kit/popup_manager.h"
#include "games/levelpack/kit/screen_manager.h"
#include "games/levelpack/packs/pack_events.h"
#include "games/levelpack/packs/pack_host.h"

// The popups that the pack games share around their menus.
namespace zen::levelpack {

/// The look of a popup with an emblem, a title, a message and one or two buttons.
struct PopupCard {
  Label& title;
  Label& message;
  Node& buttons;
};
/// Without an icon, without the emblem.
PopupCard BuildPopupCard(Node& root, std::string icon, std::string title, std::string message);

/// The one-screen rules of the game, opened on the first game and from the settings. The first one made is the one
/// that the game finds.
class TutorialScreen : public Popup {
 public:
  /// `picture`, where there is one, shows a board being played above the rules.
  TutorialScreen(const KitPolicy& policy, std::string rules, std::string picture = {})
      : Popup(policy), rules_(std::move(rules)), picture_(std::move(picture)) {}

  static TutorialScreen* Instance();
  void SetButtonText(const std::string& text);

 protected:
  void Build(Node& root) override;
  /// A text in the data names the button.
  void OnShowing(const PopupData& inData) override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  std::string rules_, picture_;
  Ref<Label> buttonText_;
};

/// Closes as the player answers: shown with a popup's data, it gives it back with the answer "yes".
class NewPackUnlockedBase : public Popup {
 public:
  using Popup::Popup;

 protected:
  void Build(Node& root) override;
  virtual void OnClickYesButton() = 0;
  virtual void OnClickNoButton() = 0;
  /// "{pack}" is now open.
  void SetPackName(const std::string& name);

 private:
  Ref<Label> message_;
};

/// Tells that a new star opened a pack, and offers to play it at once.
template <class Level>
class NewPackUnlocked : public NewPackUnlockedBase {
 public:
  NewPackUnlocked(const KitPolicy& policy, PackHost<Level>& host, std::function<void()> nextLevel)
      : NewPackUnlockedBase(policy), host_(host), nextLevel_(std::move(nextLevel)) {
    canAndroidBackClosePopup = false;
  }

  PackInfo<Level>* Pack() const { return packInfo_; }

  /// Runs once the pack's first level has been asked for.
  std::function<void()> afterYes;

  void OnClickYesButton() override {
    Hide(true);
    PackInfo<Level>* pack = packInfo_;
    if (!pack || pack->LevelDatas().empty()) return Log::Error("[NewPackUnlocked] OnClickYesButton | no pack");
    if (ScreenManager* screens = ScreenManager::Instance()) {
      screens->BackTo(ScreenIds::kBundles);
      if (auto* events = PackEvents<Level>::Instance()) events->SendPackSelected(*pack);
      screens->Show(ScreenIds::kPackLevels);
    }
    host_.StartLevel(*pack, pack->LevelDatas().front(), ScreenNames::kLevelSelect);
    if (afterYes) afterYes();
  }

  void OnClickNoButton() override {
    Hide(true);
    if (nextLevel_) nextLevel_();
  }

 protected:
  void OnShowing(const PopupData& inData) override {
    PackInfo<Level>* const* pack = DataItem<PackInfo<Level>*>(inData, 0);
    packInfo_ = pack ? *pack : nullptr;
    if (packInfo_) SetPackName(packInfo_->packName);
  }

 private:
  PackHost<Level>& host_;
  std::function<void()> nextLevel_;
  PackInfo<Level>* packInfo_ = nullptr;
};

class PurchasePackPopupBase : public Popup {
 public:
  using Popup::Popup;

  Label* MessageText() const { return messageText_.Get(); }
  Label* AmountText() const { return amountText_.Get(); }

 protected:
  void Build(Node& root) override;
  virtual void Unlock() = 0;

  Ref<Label> messageText_, amountText_;
};

/// Offers a pack that is bought with stars; the unlock button closes it with the pack, and the opener spends.
template <class Level>
class PurchasePackPopup : public PurchasePackPopupBase {
 public:
  using PurchasePackPopupBase::PurchasePackPopupBase;

  void Unlock() override {
    if (packInfo_) Hide(false, {packInfo_});
  }

 protected:
  void OnShowing(const PopupData& inData) override {
    BundleInfo<Level>* const* bundle = DataItem<BundleInfo<Level>*>(inData, 0);
    PackInfo<Level>* const* pack = DataItem<PackInfo<Level>*>(inData, 1);
    packInfo_ = pack ? *pack : nullptr;
    if (!bundle || !*bundle || !packInfo_) return Log::Error("[PurchasePackPopup] OnShowing | no bundle or pack");
    if (messageText_)
      messageText_->SetText("Unlock pack " + (*bundle)->bundleName + " - " + packInfo_->packName + " for:");
    if (amountText_) amountText_->SetText("x " + std::to_string(packInfo_->unlockAmount));
  }

 private:
  PackInfo<Level>* packInfo_ = nullptr;
};

/// A popup that only tells something: an emblem, a title, a message and a button that closes it.
class MessagePopup : public Popup {
 public:
  MessagePopup(const KitPolicy& policy, std::string icon, std::string title, std::string message)
      : Popup(policy), icon_(std::move(icon)), title_(std::move(title)), message_(std::move(message)) {}

 protected:
  void Build(Node& root) override;

 private:
  std::string icon_, title_, message_;
};

}  // namespace zen::levelpack
