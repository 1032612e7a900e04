/*
 * Lays out the card of a level-complete popup and reports the player's choice as an action name.
 * Each button hides the popup with its action, and `LevelCompleteAction` reads an action name out
 * of popup data. `ShowLevelCompleteChoices` then picks, for the level just played, which of the
 * built parts are seen.
 */
#include "games/levelpack/packs/level_complete_card.h"

#include "games/levelpack/packs/menu_look.h"
#include "ui/style/style.h"

namespace zen::levelpack {

LevelCompleteCard BuildLevelCompleteCard(Popup& popup, const KitPolicy& policy, Node& root,
                                         const LevelCompleteLook& look) {
  LevelCompleteCard parts;
  Node& card = style::PopupPanel(root);
  parts.card = card;
  if (look.trophy) style::Emblem(card, "emoji_events", style::Tone::Highlight, style::Tone::OnHighlight);
  parts.title = style::Text(card, look.title, style::Type::Title);
  parts.title->GetNode().SetName("title");
  parts.middle = style::Column(card);
  parts.middle->SetName("middle");
  if (look.gift) {
    parts.gift = BuildGiftProgress(card, policy, look.giftLead);
    parts.award.giftBox = parts.gift.giftBox;
  }

  // The buttons hold a `Ref`, so a tap does nothing once the popup is gone. They keep the action
  // as a bare pointer, which has to be a string literal or live as long.
  const Ref<Popup> self(popup);
  const auto choose = [self](const char* action) {
    return [self, action] {
      if (self) self->HideWithAction(action);
    };
  };
  parts.nextLevelButton = style::PillButton(card, "next", "Next level", choose("next_level")).node;
  if (!look.packChoices) return parts;
  parts.backToMenuButton = style::PillButton(card, "packs", "All packs", choose("back_to_bundle_list")).node;
  Node& more = look.replay ? style::EvenRow(card) : card;
  style::PillButton(more, "levels", "Levels", choose("back_to_level_list"), style::Emphasis::Secondary);
  if (look.replay) style::PillButton(more, "replay", "Replay", choose("replay"), style::Emphasis::Secondary);

  if (look.gift && look.giftLead == GiftLead::Box) {
    const GiftAward overlay = BuildGiftOverlay(root);
    parts.award.giftAnimContainer = overlay.giftAnimContainer;
    parts.award.giftAnimBkgFade = overlay.giftAnimBkgFade;
  }
  return parts;
}

// There are three outcomes: no data at all gives `withoutData`, a first item that is not a string
// gives an empty action, and a string is returned as it is.
std::string LevelCompleteAction(const PopupData& data, std::string withoutData) {
  if (data.empty()) return withoutData;
  const std::string* action = DataItem<std::string>(data, 0);
  return action ? *action : std::string();
}

void ShowLevelCompleteChoices(const LevelCompleteCard& card, bool isLastLevel, int giftEvery) {
  ShowIf(card.nextLevelButton.Get(), !isLastLevel);
  ShowIf(card.backToMenuButton.Get(), isLastLevel);
  ShowIf(card.gift.panel.Get(), giftEvery >= 1);
}

}  // namespace zen::levelpack
