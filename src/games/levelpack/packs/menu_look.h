#pragma once

#include "engine/canvas/label.h"
#include "engine/scene/node.h"
#include "games/levelpack/kit/kit_policy.h"
#include "games/levelpack/kit/object_pool.h"
#include "games/levelpack/kit/progress_bar.h"
#include "games/levelpack/kit/reward_ad_button.h"

// The look of the pack games' menus, in the app's style: the screens' paper, the pack rows and the level cells.
namespace zen::levelpack {

/// Room at the top of every screen for the top bar, which lies over them.
float TopBarRoom();

/// Paper over the whole screen and, in its safe area below the top bar, a centred column, which it returns.
Node& MenuSheet(Node& root);

/// The "Free hint" tool of a game screen's `tools`: a video that earns hints (`currencyId`), with the popups of a
/// grant, a failure ("reward_failed") and no connection. Its node is the button's.
RewardAdButton& FreeHintButton(Node& tools, const KitPolicy& policy, std::string currencyId, ShowAdReward showAdReward);

/// The parts of a pack row that its item fills in.
struct PackRowParts {
  Label* nameText = nullptr;
  Label* descriptionText = nullptr;
  ProgressBar* progressBar = nullptr;
  Node* progressBarContainer = nullptr;
  Label* progressText = nullptr;
  Node* lockedContainer = nullptr;
  Node* coinsLockedContainer = nullptr;
  Node* starsLockedContainer = nullptr;
  Label* coinsUnlockAmountText = nullptr;
  Label* starsUnlockAmountText = nullptr;
};

/// A bar of the accent's colour in a track of the line's, at the end of the column `parent`, which holds its
/// component.
ProgressBar& AddProgressBar(Node& parent, const KitPolicy& policy);

/// A raised card that can be tapped, with the pack's name and description on the left and its progress or its lock
/// on the right.
PackRowParts BuildPackRow(Node& row, const KitPolicy& policy);
float PackRowHeight();

struct LevelCellParts {
  Label* levelNumberText = nullptr;
  Node* starBlankImage = nullptr;
  Node* starImage = nullptr;
  Node* lockedIcon = nullptr;
  /// Hidden unless the game marks its levels with the four icons of a completed, starred, locked or open level.
  Node* completeIcon = nullptr;
  Node* playIcon = nullptr;
  /// Holds the marks; without one to show, the number stands alone in the middle.
  Node* marks = nullptr;
};

/// A tile of the level list that can be tapped: the number over the star or the lock.
LevelCellParts BuildLevelCell(Node& cell);
float LevelCellHeight();
/// The level list's tiles to a row.
inline constexpr int kLevelColumns = 4;

/// Shows the node when `shown`, if there is one.
inline void ShowIf(Node* node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace zen::levelpack
