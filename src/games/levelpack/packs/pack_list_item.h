#pragma once

#include <functional>
#include <string>

#include "games/levelpack/kit/recyclable_list.h"
#include "games/levelpack/packs/menu_look.h"
#include "games/levelpack/packs/pack_host.h"
#include "ui/style/text.h"

namespace zen::levelpack {

/// A pack's row on the bundle screen: its progress while open, else its lock and price.
template <class Level>
class PackListItem : public ClickableListItem {
 public:
  explicit PackListItem(PackRowParts parts) : parts_(parts) {}

  /// The price of a locked Stars pack as the row shows it; by default the number alone.
  std::function<std::string(int stars)> starsPriceText;

  void Setup(const PackInfo<Level>& pack, const PackHost<Level>& host) {
    if (parts_.nameText) parts_.nameText->SetText(pack.packName);
    if (parts_.descriptionText) parts_.descriptionText->SetText(pack.packDescription);
    const bool locked = host.IsPackLocked(pack);
    ShowIf(parts_.lockedContainer, locked);
    ShowIf(parts_.progressBarContainer, !locked);
    ShowIf(parts_.coinsLockedContainer, locked && pack.unlockType == PackUnlockType::Coins);
    ShowIf(parts_.starsLockedContainer, locked && pack.unlockType == PackUnlockType::Stars);
    if (locked) {
      Label* amount =
          pack.unlockType == PackUnlockType::Coins ? parts_.coinsUnlockAmountText : parts_.starsUnlockAmountText;
      if (amount && pack.unlockType == PackUnlockType::Stars && starsPriceText) {
        // Words take the caption's size, so that they fit where a number stood.
        amount->SetFontSize(style::StyleOf(style::Type::Caption).size);
        amount->SetText(starsPriceText(pack.unlockAmount));
      } else if (amount) {
        amount->SetText(std::to_string(pack.unlockAmount));
      }
      return;
    }
    const int completed = host.GetNumCompletedLevels(pack);
    const int total = pack.LevelCount();
    if (parts_.progressBar) parts_.progressBar->SetProgress(total > 0 ? static_cast<float>(completed) / total : 0.0f);
    if (parts_.progressText) parts_.progressText->SetText(std::to_string(completed) + " / " + std::to_string(total));
  }

 private:
  PackRowParts parts_;
};

/// How a game marks the cells of its level list.
struct LevelCellMarks {
  std::string levelNumberPrefix = "LVL ";
  /// An open level without its star shows an empty one; otherwise it shows no mark.
  bool blankStars = true;
  /// A locked level shows its number over the lock; otherwise the lock alone.
  bool numberWhenLocked = true;
  /// A completed level shows a check, whatever its star.
  bool checkWhenCompleted = false;
  /// Exactly one of four icons: the star earned, a completed level's tick, the lock, or the way to play it.
  bool fourIcons = false;
};

/// A level's cell of the level list: its number, and its star or its lock.
template <class Level>
class LevelListItem : public RecyclableListItem<Level*> {
 public:
  LevelListItem(LevelCellParts parts, const PackHost<Level>& host, LevelCellMarks marks = {})
      : levelNumberPrefix(marks.levelNumberPrefix), parts_(parts), host_(host), marks_(std::move(marks)) {}

  std::string levelNumberPrefix;

  void Initialize(Level* const&) override {}
  void Removed() override {}
  void Setup(Level* const& level) override {
    if (!level) return;
    if (parts_.levelNumberText)
      parts_.levelNumberText->SetText(levelNumberPrefix + std::to_string(level->LevelIndex() + 1));
    this->GetNode().SetName("level/" + std::to_string(level->LevelIndex() + 1));
    if (marks_.fourIcons) return SetFourIcons(*level);
    if (host_.IsLevelCompleted(*level)) {
      SetCompleted(host_.HasEarnedStar(*level));
    } else if (host_.IsLevelLocked(*level)) {
      SetLocked();
    } else {
      SetPlayable();
    }
  }

  void SetCompleted(bool hasStar) {
    if (marks_.checkWhenCompleted) return Marks(false, false, false, true);
    Marks(!hasStar && marks_.blankStars, hasStar, false);
  }
  void SetLocked() { Marks(false, false, true); }
  void SetPlayable() { Marks(marks_.blankStars, false, false); }

 private:
  void Marks(bool blank, bool star, bool lock, bool check = false) {
    if (parts_.levelNumberText) parts_.levelNumberText->GetNode().SetActive(!lock || marks_.numberWhenLocked);
    ShowIf(parts_.marks, blank || star || lock || check);
    ShowIf(parts_.completeIcon, check);
    ShowIf(parts_.starBlankImage, blank);
    ShowIf(parts_.starImage, star);
    ShowIf(parts_.lockedIcon, lock);
    ShowIf(parts_.playIcon, false);
    // A locked level cannot be pressed, and says so by its look.
    if (Button* button = this->UIButton()) button->SetInteractable(!lock);
  }

  void SetFourIcons(const Level& level) {
    const bool star = host_.HasEarnedStar(level);
    const bool complete = !star && host_.IsLevelCompleted(level);
    const bool locked = !star && !complete && host_.IsLevelLocked(level);
    Marks(false, star, locked, complete);
    ShowIf(parts_.marks, true);
    ShowIf(parts_.playIcon, !star && !complete && !locked);
  }

  LevelCellParts parts_;
  const PackHost<Level>& host_;
  LevelCellMarks marks_;
};

}  // namespace zen::levelpack
