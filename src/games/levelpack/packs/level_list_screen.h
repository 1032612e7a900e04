/*
 * Follows the pack that the player picks and lists its levels in recycled cells. `Initialize`
 * subscribes to "PackSelected"; the event's pack goes through `UpdateList`, which makes the list
 * handler the first time and afterwards only hands it other levels. A tap comes back through the
 * handler to `OnLevelListItemClicked`, which asks the host to start the level. The screen holds
 * plain pointers to the pack and its levels, so the catalogue must outlive it and must not move
 * them.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/grid_layout.h"
#include "engine/canvas/scroll_view.h"
#include "games/levelpack/kit/recyclable_list.h"
#include "games/levelpack/kit/screen.h"
#include "games/levelpack/kit/screen_manager.h"
#include "games/levelpack/packs/pack_events.h"
#include "games/levelpack/packs/pack_list_item.h"
#include "ui/style/style.h"

namespace zen::levelpack {

/// The levels of the chosen pack, one cell each, with its number and its star or lock. The cells are bound again at
/// every show, so that what the player won meanwhile shows.
template <class Level>
class LevelListScreen : public Screen {
 public:
  LevelListScreen(const KitPolicy& policy, PackHost<Level>& host)
      : Screen(policy, ScreenIds::kPackLevels), host_(host) {}

  /// Read as the list is first made.
  LevelCellMarks cellMarks;

  // Null until a pack has been selected.
  PackInfo<Level>* CurrentPackInfo() const { return currentPackInfo_; }

  void Show(bool back, bool immediate) override {
    Screen::Show(back, immediate);
    // There is no handler before the first pack is chosen, and then there is nothing to refresh.
    if (levelListHandler_) levelListHandler_->Refresh();
  }

  void OnPackSelected(const std::string&, const EventData& data) {
    PackInfo<Level>* pack = PackEvents<Level>::template Item<PackInfo<Level>>(data);
    // `Item` gives null for an event with no data or another type. Selecting the current pack
    // again leaves the list alone; `Show` is what brings its marks up to date.
    if (pack && pack != currentPackInfo_) UpdateList(*pack);
  }

  void OnLevelListItemClicked(Level* level) {
    // The lock is asked of the host at the tap, so a cell bound earlier cannot decide with an old
    // answer.
    if (!level || !currentPackInfo_ || host_.IsLevelLocked(*level)) return;
    host_.StartLevel(*currentPackInfo_, *level, ScreenNames::kLevelSelect);
  }

 protected:
  void Build(Node& root) override {
    Node& page = MenuSheet(root);
    packNameText_ =
        style::Text(style::Sized(page.AddChild("pack name"), {.height = style::kTouchSize}), "", style::Type::Title);
    // Takes the height that the title leaves, and may be shorter than its content, which scrolls.
    Node& view = style::Sized(page.AddChild("levels"), {.minHeight = 0, .flexibleHeight = 1});
    levelListScrollRect_ = view.Add<ScrollView>();
    // The negative sides widen the clip into the page's margins, so that drawing just past the
    // outer tiles is not cut off.
    view.Require<Mask>().SetInsets(Insets::Sides(-style::kMargin, 0));
    levelListContainer_ = levelListScrollRect_->Content();
    levelListContainer_->Add<GridLayout>(GridStyle{.columns = kLevelColumns,
                                                   .cellAspect = 1,
                                                   .spacing = Vec2{style::kGap},
                                                   .padding = {.top = style::Dp(4), .bottom = style::kGap}});
  }

  void Initialize() override {
    Screen::Initialize();
    if (auto* events = PackEvents<Level>::Instance()) {
      events->RegisterEventHandler(EventIds::kPackSelected, *this, &LevelListScreen::OnPackSelected);
    }
  }

 private:
  void UpdateList(PackInfo<Level>& pack) {
    // Set before the early returns below, so that a tap starts the level with the pack whose
    // levels the list holds.
    currentPackInfo_ = &pack;
    if (packNameText_) packNameText_->SetText(pack.packName);
    std::vector<Level*> levels;
    // Taken by reference, so the addresses are those of the pack's own levels; a copy's address
    // would dangle after the loop step.
    for (Level& level : pack.LevelDatas()) levels.push_back(&level);
    // From the second pack on, the handler stays, and with it the cell template, marks and palette
    // of the first.
    if (levelListHandler_) return levelListHandler_->UpdateDataObjects(std::move(levels));
    if (!levelListContainer_ || !levelListScrollRect_) return;
    const PackHost<Level>& host = host_;
    ObjectTemplate cell{.name = "level",
                        .build =
                            [&host, marks = cellMarks, palette = style::PaletteAt(GetNode())](Node& node) {
                              // The template outlives this call, which is why the marks and the
                              // palette are copied into it, while `host` refers to the game's host
                              // itself. The skin goes on first, so that it is there when the
                              // cell's parts are styled.
                              node.Add<style::Skin>(palette);
                              node.Add<LevelListItem<Level>>(BuildLevelCell(node), host, marks);
                            },
                        .size = Vec2{LevelCellHeight()}};
    levelListHandler_ = std::make_unique<RecyclableListHandler<Level*>>(
        std::move(levels), std::move(cell), *levelListContainer_, *levelListScrollRect_, policy_);
    // Set before `Setup`, so that no cell is set up without it. The screen owns the handler, so
    // `this` outlasts the callback.
    levelListHandler_->OnListItemClicked = [this](Level* const& level) { OnLevelListItemClicked(level); };
    levelListHandler_->Setup();
  }

  PackHost<Level>& host_;
  Ref<Label> packNameText_;
  Ref<Node> levelListContainer_;
  Ref<ScrollView> levelListScrollRect_;
  PackInfo<Level>* currentPackInfo_ = nullptr;
  std::unique_ptr<RecyclableListHandler<Level*>> levelListHandler_;
};

}  // namespace zen::levelpack
