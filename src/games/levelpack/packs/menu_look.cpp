/*
 * Builds the node trees of the pack games' menus and hands back pointers to the parts that change.
 * Texts start empty and the alternative states of a row or a cell are built side by side, so
 * whoever binds the data must fill the labels and choose what shows. The returned parts own
 * nothing: their pointers hold only as long as the nodes they were built under.
 */
#include "games/levelpack/packs/menu_look.h"

#include "engine/canvas/box.h"
#include "ui/style/safe_area.h"
#include "ui/style/style.h"

namespace zen::levelpack {

RewardAdButton& FreeHintButton(Node& tools, const KitPolicy& policy, std::string currencyId,
                               ShowAdReward showAdReward) {
  Node& video = style::ToolButton(tools, "video", "ondemand_video", "Free hint", {}).node;
  auto& reward = video.Add<RewardAdButton>(policy);
  // The component sits on the button's own node and gets that same node as its container.
  reward.uiContainer = video;
  reward.currencyId = std::move(currencyId);
  reward.showRewardGrantedPopup = true;
  reward.rewardGrantedPopupId = "reward_ad_granted";
  reward.somethingWentWrongPopupId = "reward_failed";
  reward.noConnectionPopupId = "no_connection";
  reward.showAdReward = std::move(showAdReward);
  return reward;
}

// One touch-sized bar with a margin above it and another below.
float TopBarRoom() { return style::kTouchSize + 2 * style::kMargin; }

Node& MenuSheet(Node& root) {
  style::Fill(root, style::Tone::Paper);
  root.Add<Blocker>();
  Node& area = root.AddChild("safe area");
  // The paper lies on the root and only the content goes into the safe area, so the paper still
  // reaches the screen's edges around a notch.
  area.Add<style::SafeArea>();
  area.Add<RowLayout>(LinearStyle{.justify = Justify::Center, .across = Across::Stretch});
  Node& page = style::Column(
      area,
      {.spacing = style::kGap,
       .padding = {.left = style::kMargin, .top = TopBarRoom(), .right = style::kMargin, .bottom = style::kMargin}});
  page.SetName("page");
  // The page width is what the column prefers, not its least: with a minimum of 0 it can narrow on
  // a smaller screen, while on a wider one the row around it keeps it centred.
  return style::Sized(page, {.width = style::kPageWidth, .minWidth = 0, .minHeight = 0});
}

float PackRowHeight() { return style::Dp(88); }

ProgressBar& AddProgressBar(Node& parent, const KitPolicy& policy) {
  Node& track = style::Sized(parent.AddChild("track"), {.height = style::Dp(8)});
  style::Fill(track, style::Tone::Line, style::Dp(4));
  Node& fill = track.AddChild("fill");
  // Anchored along the track's left edge from bottom to top, the fill has the track's full height
  // and, with its pivot on the left, grows rightwards from nothing.
  fill.SetAnchors(Anchor::kBottomLeft, Anchor::kTopLeft).SetPivot(Anchor::kLeft).SetWidth(0);
  style::Fill(fill, style::Tone::Accent, style::Dp(4));
  // The component goes on `parent`, not on the track, so the row's progress column carries it.
  auto& bar = parent.Add<ProgressBar>(policy);
  bar.barFillArea = track;
  bar.bar = fill;
  // Equal to the track's height and twice the corner radius of 4, so the shortest fill is still a
  // whole round dot.
  bar.minSize = style::Dp(8);
  return bar;
}

PackRowParts BuildPackRow(Node& row, const KitPolicy& policy) {
  PackRowParts parts;
  style::Sized(row, {.height = PackRowHeight()});
  style::Raise(row, style::Tone::Card, style::kTileRadius + style::Dp(4));
  style::Pressable(row, {});
  Node& line = row.AddChild("line");
  line.Add<RowLayout>(LinearStyle{.spacing = style::kGap, .padding = Insets::Sides(style::Dp(16), style::Dp(12))});

  // The words take the width that the state panel leaves.
  Node& words = style::Widen(style::Column(line, {.spacing = style::Dp(2)}));
  parts.nameText = &style::Left(style::Text(words, "", style::Type::Strong));
  parts.nameText->GetNode().SetName("name");
  parts.descriptionText = &style::Left(style::Text(words, "", style::Type::Caption, style::Tone::SoftInk));
  parts.descriptionText->GetNode().SetName("description");

  // A fixed size keeps the words equally wide in every row, whether progress or a lock shows. Both
  // are children of this panel and both are left active here, so the row's item must hide one of
  // them.
  Node& side = style::Sized(line.AddChild("state"), {.width = style::Dp(128), .height = style::Dp(48)});
  Node& progress = side.AddChild("progress");
  progress.Add<ColumnLayout>(LinearStyle{.spacing = style::Dp(6), .justify = Justify::Center});
  parts.progressText = &style::Text(progress, "", style::Type::Caption, style::Tone::SoftInk);
  parts.progressText->GetNode().SetName("progress text");
  parts.progressBar = &AddProgressBar(progress, policy);
  parts.progressBarContainer = &progress;

  Node& locked = side.AddChild("locked");
  parts.lockedContainer = &locked;
  // A pack that opens by itself at a number of stars shows a lock; one that is bought shows a bag.
  const auto lockPanel = [&locked](std::string name, std::string icon, Label*& amount) -> Node& {
    Node& panel = locked.AddChild(std::move(name));
    panel.Add<RowLayout>(LinearStyle{.spacing = style::Dp(4), .justify = Justify::End});
    style::Symbol(panel, std::move(icon), style::Tone::SoftInk, style::Dp(20));
    Node& price = style::Row(panel, {.spacing = style::Dp(2), .padding = Insets::Sides(style::Dp(10), style::Dp(4))});
    style::Fill(price, style::Tone::SoftAccent, style::Dp(14));
    // `amount` is a reference to the caller's pointer, so this assignment fills the field of
    // `parts` named in the call.
    amount = &style::Text(price, "", style::Type::Strong, style::Tone::Accent);
    style::Symbol(price, "star", style::Tone::Accent, style::Dp(18));
    return panel;
  };
  // The two panels differ in their name, their leading icon and the label they fill; the item
  // picks between them inside `lockedContainer`.
  parts.coinsLockedContainer = &lockPanel("coins", "shopping_bag", parts.coinsUnlockAmountText);
  parts.starsLockedContainer = &lockPanel("stars", "lock", parts.starsUnlockAmountText);
  return parts;
}

float LevelCellHeight() { return style::Dp(76); }

LevelCellParts BuildLevelCell(Node& cell) {
  LevelCellParts parts;
  Node& face = cell.AddChild("face");
  style::Raise(face, style::Tone::Card, style::kTileRadius);
  face.Add<ColumnLayout>(LinearStyle{.spacing = style::Dp(4), .justify = Justify::Center, .across = Across::Center});
  // The press belongs to the whole cell, while the raised look is on the face inside it.
  style::Pressable(cell, {});
  parts.levelNumberText = &style::Text(face, "", style::Type::Strong);
  parts.levelNumberText->GetNode().SetName("number");
  // One box for all the marks, with no layout to set them apart: they lie on the same spot, so the
  // item should show one at a time. Swapping marks leaves the number where it is; hiding the box
  // lets the column centre the number alone.
  Node& marks = style::Sized(face.AddChild("marks"), {.width = style::Dp(26), .height = style::Dp(26)});
  const auto mark = [&marks](std::string name, std::string icon, style::Tone tone) -> Node& {
    Node& node = marks.AddChild(std::move(name));
    style::Symbol(node, std::move(icon), tone, style::Dp(24));
    return node;
  };
  parts.starBlankImage = &mark("star blank", "star_border", style::Tone::SoftInk);
  parts.starImage = &mark("star", "star", style::Tone::Accent);
  parts.lockedIcon = &mark("lock", "lock", style::Tone::SoftInk);
  parts.completeIcon = &mark("complete", "check_circle", style::Tone::Accent);
  parts.playIcon = &mark("play", "play_circle", style::Tone::Accent);
  // These two start hidden for the games that use only star and lock. The other three marks stay
  // active until the item is bound.
  parts.completeIcon->SetActive(false);
  parts.playIcon->SetActive(false);
  parts.marks = &marks;
  return parts;
}

}  // namespace zen::levelpack
