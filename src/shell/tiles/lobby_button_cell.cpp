/*
 * Builds one lobby tile in a small or a large layout, fills it from its model and answers taps.
 * Build creates the nodes and keeps references to the parts that vary; ModelUpdated later writes
 * the title, picture, colours and ribbons into them, so it needs Build to have run. The ribbons
 * are made up front and switched on or off by the model's tags. A tap reads the model anew and
 * ends in nothing, a callback, or the opening of the game, with or without an ad before it.
 */
#include "shell/tiles/lobby_button_cell.h"

#include "ads/manager/ad_manager.h"
#include "engine/canvas/fitters.h"
#include "platform/core/sdk.h"
#include "shell/shell.h"
#include "ui/style/style.h"

namespace zen {

using style::Dp;

void LobbyButtonCell::Build(Node& node) {
  background_ = style::Raise(node);
  size_ == TileSize::Large ? BuildLarge(node) : BuildSmall(node);
  comingSoonFrame_ = style::Overlay(node, "coming soon").Add<Box>(kTransparent, style::kCardRadius);
  style::Pressable(node, [this] { OnButtonClick(); });
  buttonTooltip_ = node.Add<ButtonTooltip>();
}

void LobbyButtonCell::BuildSmall(Node& node) {
  node.Add<ColumnLayout>(LinearStyle{.padding = {.left = Dp(7), .top = Dp(7), .right = Dp(7)}});
  gameIcon_ = style::Sized(node.AddChild("picture"), {.flexibleHeight = 1}).Add<Image>(Picture(), ImageFit::Cover);
  gameIcon_->SetRadius(Dp(14));
  gameName_ = style::Text(node, "", style::Type::Strong);
  style::Sized(gameName_->GetNode(), {.height = Dp(38)});

  Node& ribbons = style::Overlay(node, "ribbons");
  ribbons.Add<ColumnLayout>(LinearStyle{.spacing = Dp(3), .padding = Insets::All(Dp(4)), .across = Across::Start});
  BuildRibbons(ribbons);
}

void LobbyButtonCell::BuildLarge(Node& node) {
  style::Sized(node, {.height = Dp(100), .flexibleHeight = 1, .maxHeight = Dp(216)});
  Node& window = node.AddChild("window");
  // Before the offset, the window takes the right 45 % of the width, from 0.55 to 1. The texts
  // below end at 0.54, so a change to one share needs a look at the other.
  window.SetAnchors({0.55f, 0.12f}, {1, 0.88f}).SetOffsets({.right = Dp(18)});
  Node& picture = window.AddChild("picture");
  picture.SetPivot(Anchor::kRight);
  picture.Add<AspectFitter>();
  gameIcon_ = picture.Add<Image>();

  Node& texts = style::Column(node, {.padding = {Dp(20), Dp(16), 0, Dp(16)}, .justify = Justify::SpaceBetween});
  texts.SetAnchors({0, 0}, {0.54f, 1});
  BuildRibbons(style::Row(texts, {.spacing = Dp(4)}));
  gameName_ = style::Left(style::Text(texts, "", style::Type::Title));
  style::Paint(*gameName_, style::Tone::OnAccent);
  gameName_->SetFontSize(Dp(26));
}

void LobbyButtonCell::BuildRibbons(Node& parent) {
  static constexpr std::pair<const char*, const char*> kRibbons[] = {
      {"new", "NEW"}, {"popular", "POPULAR"}, {"for_you", "FOR YOU"}, {"coming_soon", "SOON"}};
  // The label is kept, not its badge, and ShowRibbons reaches the badge's box as the label's
  // parent. The entries are appended, so building a tile twice would double them.
  for (const auto& [tag, words] : kRibbons) ribbons_.push_back({tag, style::Badge(parent, words)});
}

void LobbyButtonCell::ModelUpdated() {
  const auto& [game, entry] = Model();
  GetNode().SetName("tile/" + game.Name);
  gameName_->SetPlainText(game.Title);
  // The picture follows the size in the entry, while the layout follows size_. The two have to
  // agree, as they do in AddTileShelf, which derives one from the other.
  gameIcon_->SetPicture(Picture::Load(entry.IsLarge() ? game.PreviewSpriteLarge : game.PreviewSpriteSmall));
  gameIcon_->SetAlpha(entry.IsComingSoon() ? 0.45f : 1);
  if (size_ == TileSize::Large) background_->SetColor(game.RibbonBaseColor);
  comingSoonFrame_->SetBorder({Dp(2), game.RibbonBaseColor});
  comingSoonFrame_->GetNode().SetActive(entry.IsComingSoon());
  buttonTooltip_->SetEnabled(entry.IsComingSoon());
  ShowRibbons();
}

// A large tile is of the ribbons' base colour itself, so there they take the highlight.
void LobbyButtonCell::ShowRibbons() {
  const auto& [game, entry] = Model();
  for (const auto& [tag, label] : ribbons_) {
    Node& ribbon = *label->GetNode().Parent();
    ribbon.SetActive(entry.HasTag(tag));
    ribbon.Require<Box>().SetColor(size_ == TileSize::Large ? game.RibbonHighlightColor : game.RibbonBaseColor);
    style::Paint(*label, size_ == TileSize::Large ? style::Tone::OnHighlight : style::Tone::OnAccent);
  }
}

void LobbyButtonCell::OnButtonClick() {
  const auto& [game, entry] = Model();
  if (entry.IsComingSoon()) return;
  // Name and trigger are copied, because the ad may end long after the tap, when this tile may
  // show another game or be gone.
  const auto open = [name = game.Name, trigger = Trigger] { Shell::Instance()->OpenSubGame(name, trigger); };
  // With no game open the name is an empty optional, which equals no game's name, so the tile goes
  // on to open its game.
  if (Shell::Instance()->CurrentSubgameName == game.Name) {
    if (CurrentGameSelected) CurrentGameSelected();
  } else if (ShowInterstitial) {
    // ZentileAdManager runs the callback even when it skips the ad, so the game opens either way.
    SDK::Ads().ShowInterstitial("subgame_popup", open);
  } else {
    open();
  }
}

}  // namespace zen
