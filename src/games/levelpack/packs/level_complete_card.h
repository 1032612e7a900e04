#pragma once

#include <string>

#include "engine/canvas/label.h"
#include "engine/scene/node.h"
#include "games/levelpack/kit/popup.h"
#include "games/levelpack/packs/gift_box.h"

namespace zen::levelpack {

/// What the pack games' level-complete cards differ in.
struct LevelCompleteLook {
  /// The title, which a game may change as the popup shows.
  std::string title = "Level complete!";
  /// A trophy over the title.
  bool trophy = false;
  /// The way to the next gift, and what leads it; with a box, it opens over the popup when the gift is given.
  bool gift = true;
  GiftLead giftLead = GiftLead::Box;
  /// The ways back to the pack's levels and to the packs; without them, "Next level" alone.
  bool packChoices = true;
  /// A button to play the level again beside the one to the pack's levels.
  bool replay = true;
};

/// The parts of a level-complete card that a game fills in as it shows.
struct LevelCompleteCard {
  Ref<Node> card;
  Ref<Label> title;
  /// Between the title and the gift: the game's own star, texts and figures.
  Ref<Node> middle;
  /// Empty without a gift.
  GiftProgressView gift;
  /// Over the whole popup, hidden: where the gift box opens. Empty without a box.
  GiftAward award;
  Ref<Node> nextLevelButton, backToMenuButton;
};

/// The card of a level-complete popup, top to bottom: the title, the game's middle, the way to the next gift, and
/// "Next level" (or "All packs" after a pack's last level), "Levels" and "Replay", which close the popup with
/// "next_level", "back_to_bundle_list", "back_to_level_list" and "replay".
LevelCompleteCard BuildLevelCompleteCard(Popup& popup, const KitPolicy& policy, Node& root,
                                         const LevelCompleteLook& look);

/// "Next level" while the pack has one, else "All packs"; the way to the gift only where gifts come every `giftEvery`
/// (from 1 up) levels.
void ShowLevelCompleteChoices(const LevelCompleteCard& card, bool isLastLevel, int giftEvery);

/// The action that a level-complete popup closed with: its first item, when that is a text, or `withoutData` when it
/// closed with none. Empty otherwise.
std::string LevelCompleteAction(const PopupData& data, std::string withoutData = {});

}  // namespace zen::levelpack
