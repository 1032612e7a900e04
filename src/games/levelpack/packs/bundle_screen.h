/*
 * Shows the packs of one bundle as a scrolling list and turns taps on them into opening a pack, a
 * popup or a game's own handler. `Initialize` must run before a list can show: it makes one row
 * pool for each bundle, picks the first bundle or the mode's, and sets the active content. `Show`
 * then fills that content in place, while the arrows go through `Page`, which fills the idle
 * content and slides the two past each other. `currentBundleIndex_` ties this together, as it
 * selects the bundle, its pool and the state of the arrows.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/canvas/scroll_view.h"
#include "games/levelpack/kit/object_pool.h"
#include "games/levelpack/kit/popup_manager.h"
#include "games/levelpack/kit/screen.h"
#include "games/levelpack/kit/screen_manager.h"
#include "games/levelpack/kit/ui_animation.h"
#include "games/levelpack/packs/pack_events.h"
#include "games/levelpack/packs/pack_list_item.h"
#include "ui/style/style.h"

namespace zen::levelpack {

/// One bundle at a time, with the rows of its packs and arrows to page to the others. The two contents of the list
/// take turns, so that the old page slides out as the new one slides in.
template <class Level>
class BundleScreen : public Screen {
 public:
  static constexpr float kPageSeconds = 0.5f;

  BundleScreen(const KitPolicy& policy, PackHost<Level>& host) : Screen(policy, ScreenIds::kBundles), host_(host) {}

  /// What a tap on a locked pack does; by default a Stars pack asks for stars and a Coins pack offers the purchase.
  std::function<void(BundleInfo<Level>&, PackInfo<Level>&)> onLockedPackTapped;
  /// After an open pack's levels were shown.
  std::function<void(PackInfo<Level>&)> onPackOpened;
  /// In a game that is played in one mode at a time, read as the screen starts: the index of the mode's bundle,
  /// which then shows alone, without its name and arrows; none shows the first bundle with the arrows, however
  /// many bundles there are. Without it the arrows show only where there is more than one bundle.
  std::function<std::optional<int>()> singleModeBundle;

  int CurrentBundleIndex() const { return currentBundleIndex_; }
  bool IsAnimatingContainers() const { return isAnimatingContainers_; }

  void OnLeftButtonClicked() { Page(-1); }
  void OnRightButtonClicked() { Page(+1); }

  /// How a locked Stars pack's row shows its price; by default the number alone.
  std::function<std::string(int stars)> starsPriceText;

  // Item 0 of `outData` has to be the pack as a plain pointer, although the popup was opened with
  // the bundle first and the pack second. A refused unlock leaves the list as it is and leads to
  // the not-enough-coins popup.
  void OnPurchasePackPopupClosed(bool cancelled, const PopupData& outData) {
    if (cancelled) return;
    PackInfo<Level>* const* pack = DataItem<PackInfo<Level>*>(outData, 0);
    if (!pack || !*pack) return Log::Error("[BundleScreen] OnPurchasePackPopupClosed | no pack");
    if (host_.TryUnlockPackWithCoins(**pack)) {
      UpdateUI(false);
      OpenPack(**pack);
    } else if (PopupManager* popups = PopupManager::Instance()) {
      popups->Show(PackPopupIds::kNotEnoughCoins);
    }
  }

  void Show(bool back, bool immediate) override {
    Screen::Show(back, immediate);
    UpdateUI(false);
  }

 protected:
  void Build(Node& root) override {
    Node& page = MenuSheet(root);
    Node& header = style::Sized(style::Row(page, {.spacing = style::kSmallGap}), {.height = style::kTouchSize});
    header.SetName("bundle header");
    bundleHeader_ = header;
    leftBundleButton_ =
        style::IconButton(
            header, "bundle_left", "chevron_left", [this] { OnLeftButtonClicked(); }, style::Emphasis::Quiet)
            .button;
    bundleText_ = style::Text(style::Widen(header.AddChild("bundle name")), "", style::Type::Title);
    rightBundleButton_ =
        style::IconButton(
            header, "bundle_right", "chevron_right", [this] { OnRightButtonClicked(); }, style::Emphasis::Quiet)
            .button;
    Node& view = style::Sized(page.AddChild("packs"), {.minHeight = 0, .flexibleHeight = 1});
    packListScrollRect_ = view.Add<ScrollView>();
    view.Require<Mask>().SetInsets(Insets::Sides(-style::kMargin, 0));
    Node& content = packListScrollRect_->Content();
    // Both contents get the same pivot and layout, because either may be the one on view after a
    // page.
    for (Node* list : {&content, &view.AddChild("content clone")}) {
      list->SetPivot(Anchor::kTopLeft);
      list->Add<ColumnLayout>(
          LinearStyle{.spacing = style::kGap, .padding = {.top = style::Dp(4), .bottom = style::kGap}});
    }
    packListContainer_ = content;
    packListContainerClone_ = *view.Children().back();
    packListContainerClone_->SetActive(false);
  }

  void Initialize() override {
    Screen::Initialize();
    const bool paging = singleModeBundle || host_.BundleInfos().size() > 1;
    for (Button* arrow : {leftBundleButton_.Get(), rightBundleButton_.Get()}) {
      if (arrow) arrow->GetNode().SetActive(paging);
    }
    Node& pools = ObjectPool::CreatePoolContainer(GetNode(), "pool_container");
    // `UpdateUI` looks a pool up by bundle index, so the bundles must be complete by now: one
    // added later would have no pool.
    for (std::size_t i = 0; i < host_.BundleInfos().size(); ++i) {
      packListPools_.push_back(
          std::make_unique<ObjectPool>(RowTemplate(), 1, pools, ObjectPool::PoolBehaviour::ActiveFlag, policy_));
    }
    previousBundleIndex_ = -1;
    const std::optional<int> single = singleModeBundle ? singleModeBundle() : std::nullopt;
    // The arrows are children of the header, so hiding it takes them away even though `paging` has
    // just switched them on.
    if (single) SetUiToSingleMode();
    // Also sends the bundle-selected event, before the list is first filled. An index outside the
    // catalogue sends nothing and leaves the list empty.
    SetBundleIndex(single.value_or(0));
    activePackListContainer_ = packListContainer_;
  }

  /// Hides the bundle's name and the arrows.
  void SetUiToSingleMode() {
    if (bundleHeader_) bundleHeader_->SetActive(false);
  }

 private:
  ObjectTemplate RowTemplate() const {
    const KitPolicy& policy = policy_;
    // Pooled rows are made away from the screen, so each brings the screen's palette along.
    return {.name = "pack",
            .build =
                [&policy, palette = style::PaletteAt(GetNode())](Node& row) {
                  row.Add<style::Skin>(palette);
                  row.Add<PackListItem<Level>>(BuildPackRow(row, policy));
                },
            .size = {style::kPageWidth - 2 * style::kMargin, PackRowHeight()}};
  }

  Node* NonActivePackListContainer() const {
    return activePackListContainer_.Get() == packListContainer_.Get() ? packListContainerClone_.Get()
                                                                      : packListContainer_.Get();
  }

  void SetBundleIndex(int index) {
    currentBundleIndex_ = index;
    if (auto* events = PackEvents<Level>::Instance(); events && CurrentBundle()) {
      events->SendBundleSelected(*CurrentBundle());
    }
  }

  // A negative index becomes a huge unsigned number in the cast, so the single comparison turns
  // away both ends: with 3 bundles, -1 and 3 both give null.
  BundleInfo<Level>* CurrentBundle() const {
    auto& bundles = host_.BundleInfos();
    const auto index = static_cast<std::size_t>(currentBundleIndex_);
    return index < bundles.size() ? &bundles[index] : nullptr;
  }

  void Page(int step) {
    // A second page during the slide would take the content that is still sliding out and refill
    // it in view, so taps are dropped until the slide ends.
    if (isAnimatingContainers_) return;
    const int next = currentBundleIndex_ + step;
    if (next < 0 || next >= static_cast<int>(host_.BundleInfos().size())) return;
    // The old index has to be kept before `SetBundleIndex` overwrites it, as `Slide` compares the
    // two to find its direction.
    previousBundleIndex_ = currentBundleIndex_;
    SetBundleIndex(next);
    UpdateUI(true);
  }

  void UpdateUI(bool animate) {
    BundleInfo<Level>* bundle = CurrentBundle();
    Node* content = animate ? NonActivePackListContainer() : activePackListContainer_.Get();
    if (!bundle || !content || !packListScrollRect_) return;
    // The idle content still holds the rows of the page it last showed. Going from bundle 0 to 1
    // to 2, the content of bundle 0 is used again for 2, and its rows go back to their pool here.
    ObjectPool::ReturnChildObjectsToPool(*content);
    UpdateBundleHeader(*bundle, animate);
    ObjectPool& pool = *packListPools_[static_cast<std::size_t>(currentBundleIndex_)];
    for (std::size_t i = 0; i < bundle->packInfos.size(); ++i) {
      PackInfo<Level>& pack = bundle->packInfos[i];
      auto* item = pool.GetObject<PackListItem<Level>>(content);
      if (!item) continue;
      item->GetNode().SetName("pack/" + pack.packId);
      item->starsPriceText = starsPriceText;
      item->Setup(pack, host_);
      item->SetIndex(static_cast<int>(i));
      // The row is handed the pack's address, so `packInfos` must not grow or shrink while rows
      // show it.
      item->SetData(&pack);
      item->SetOnListItemClicked([this](int index, const std::any& data) { OnPackItemSelected(index, data); });
    }
    content->SetActive(true);
    packListScrollRect_->SetContent(*content);
    // Starts the list at its top, since a reused content keeps the place it was scrolled to.
    content->SetPosition({content->Position().x, 0});
    if (animate) Slide(*content);
    // Comes after `Slide`, which still reads the active content as the outgoing one.
    activePackListContainer_ = *content;
  }

  void UpdateBundleHeader(const BundleInfo<Level>& bundle, bool animate) {
    const int last = static_cast<int>(host_.BundleInfos().size()) - 1;
    // Neither arrow wraps round: with 3 bundles, index 0 has only the right one on and index 2
    // only the left.
    if (leftBundleButton_) leftBundleButton_->SetInteractable(currentBundleIndex_ > 0);
    if (rightBundleButton_) rightBundleButton_->SetInteractable(currentBundleIndex_ < last);
    if (!bundleText_) return;
    if (animate) {
      UIAnimation::SwapText(*bundleText_, bundle.bundleName, kPageSeconds);
    } else {
      bundleText_->SetText(bundle.bundleName);
    }
  }

  /// The old content leaves the way the player pages, and the new one comes in from the other side.
  void Slide(Node& incoming) {
    Node* outgoing = activePackListContainer_.Get();
    const float width = GetNode().Width();
    // With a width of 400, going from bundle 0 to 1 gives -400: the old content moves from 0 to
    // -400 and the new one from 400 to 0. Going back gives 400 and mirrors both.
    const float away = currentBundleIndex_ < previousBundleIndex_ ? width : -width;
    // Scrolling and paging are both held off until the incoming content arrives, and its tween
    // releases them together.
    packListScrollRect_->SetEnabled(false);
    isAnimatingContainers_ = true;
    if (outgoing && outgoing != &incoming) {
      outgoing->SetShift({0, 0});
      Tween::Shift(*outgoing, {away, 0}, Seconds(kPageSeconds))
          .Ease(Ease::OutCubic)
          .OnComplete([outgoing = Ref(*outgoing)] {
            if (outgoing) outgoing->SetActive(false);
          });
    }
    incoming.SetShift({-away, 0});
    Tween::Shift(incoming, {0, 0}, Seconds(kPageSeconds)).Ease(Ease::OutCubic).OnComplete([this] {
      if (packListScrollRect_) packListScrollRect_->SetEnabled(true);
      isAnimatingContainers_ = false;
    });
  }

  void OnPackItemSelected(int /*index*/, const std::any& data) {
    PackInfo<Level>* const* pack = std::any_cast<PackInfo<Level>*>(&data);
    BundleInfo<Level>* bundle = CurrentBundle();
    if (!pack || !*pack || !bundle) return;
    if (!host_.IsPackLocked(**pack)) return OpenPack(**pack);
    if (onLockedPackTapped) return onLockedPackTapped(*bundle, **pack);
    PopupManager* popups = PopupManager::Instance();
    if (!popups) return;
    if ((*pack)->unlockType == PackUnlockType::Stars) {
      popups->Show(PackPopupIds::kNotEnoughStars);
    } else {
      popups->Show(
          PackPopupIds::kPurchasePack, {bundle, *pack},
          Tied(*this, [this](bool cancelled, const PopupData& out) { OnPurchasePackPopupClosed(cancelled, out); }));
    }
  }

  void OpenPack(PackInfo<Level>& pack) {
    // The event goes out before the levels screen is asked for, so that a listener can take the
    // pack in before that screen shows its levels.
    if (auto* events = PackEvents<Level>::Instance()) events->SendPackSelected(pack);
    if (ScreenManager* screens = ScreenManager::Instance()) screens->Show(ScreenIds::kPackLevels);
    if (onPackOpened) onPackOpened(pack);
  }

  PackHost<Level>& host_;
  Ref<Button> leftBundleButton_, rightBundleButton_;
  Ref<Label> bundleText_;
  Ref<Node> bundleHeader_;
  Ref<ScrollView> packListScrollRect_;
  // `activePackListContainer_` is no third content but a reference to whichever of the other two
  // was filled last.
  Ref<Node> packListContainer_, packListContainerClone_, activePackListContainer_;
  std::vector<std::unique_ptr<ObjectPool>> packListPools_;
  int previousBundleIndex_ = -1, currentBundleIndex_ = 0;
  bool isAnimatingContainers_ = false;
};

}  // namespace zen::levelpack
