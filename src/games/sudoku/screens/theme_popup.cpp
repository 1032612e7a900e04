/*
 * Lists the themes as rows and applies a theme as soon as its row turns on. Build makes one toggle
 * per theme, puts them all in one group and keeps them in toggles_ in the order of the
 * ThemeManager's list. After loading, the row of the current theme is switched on, while a routine
 * started at creation scrolls to it. Both find that row by name in toggles_, so Build must have
 * filled it before them.
 */
#include "games/sudoku/screens/theme_popup.h"

#include "engine/animation/ease.h"
#include "engine/core/log.h"
#include "games/sudoku/themes/theme_applier.h"
#include "games/sudoku/themes/theme_manager.h"
#include "games/sudoku/widgets/legacy_control_animation.h"
#include "ui/style/style.h"

namespace zen::Sudoku {
namespace {

using style::Dp;

constexpr float kRowHeight = Dp(52);

void Swatch(Node& row, const Theme& theme) {
  constexpr float kSize = Dp(36);
  Node& swatch = style::Sized(row.AddChild("swatch"), {.width = kSize, .height = kSize});
  auto& mainColorImage = swatch.Add<Surface>(kWhite, Box::kPill);
  mainColorImage.SetFinish(theme.themeThumbnailColor, theme.themeThumbnailMaterial);
  mainColorImage.SetBorder({Dp(1.5f), theme.gridColor});
  auto& secondaryColorImage = swatch.AddChild("dot").Add<Surface>(kWhite, Box::kPill);
  secondaryColorImage.SetFinish(theme.themeThumbnailSecondaryColor, theme.themeThumbnailSeconaryMaterial);
  // The dot gives up 10 dp on every side of the 36 dp swatch, which leaves a circle of 16 dp.
  secondaryColorImage.GetNode().Stretch(Insets::All(Dp(10)));
}

UIAnimationContainer ChoiceClips(Ref<ColorStates> ground, Ref<Node> tick) {
  // One number drives the ground and the tick together: 0 is not chosen, 1 is chosen. The Refs are
  // captured by value because the clips are played after this function has returned.
  const auto show = [ground, tick](float chosen) {
    ground->SetWeights(chosen);
    tick->SetScale(chosen);
  };
  auto clips = style::PressClips();
  // OutBack runs a little past 1 before it settles, so the tick pops in. The way out is linear: at
  // t = 0.25 it shows 0.75.
  clips.activeStateAnimation = {"On", 180ms, [show](Node&, float t) { show(Eased(Ease::OutBack, t)); }};
  clips.normalStateAnimation = {"Off", 100ms, [show](Node&, float t) { show(1 - t); }};
  return clips;
}

}  // namespace

void ThemeToggle::Build(Node& row) {
  using enum Theme::ColorName;
  row.Add<RowLayout>(
      LinearStyle{.spacing = style::kGap, .padding = {.left = style::kSmallGap, .right = style::kMargin}});
  auto& pill = style::Sized(row, {.height = kRowHeight}).Add<Box>(kWhite, Box::kPill);
  auto& ground = ThemeApplier::Keep(row.Add<SudokuColorStates>(pill, SudokuColorStates::Names{Light, AltBackground}));
  Swatch(row, theme_);
  // The theme's name is part of the term, so a theme named Dark needs the term Text/Themes_Dark in
  // the tables.
  const auto name = style::Term(fmt::format("Text/Themes_{}", ThemeName()));
  style::Widen(style::Left(style::Text(row, name, style::Type::Strong)).GetNode());
  row.Add<LegacyToggleAnimation>(ChoiceClips(ground, style::Symbol(row, "check", style::Tone::Accent).GetNode()));
  onClick.Connect(*this, style::PlayClickSound);
}

void ThemePopup::Build(Node& root) {
  root.Add<ThemeApplier>();
  Node& card = style::PopupFrame(root);
  style::PopupHeader(card, style::Term("Text/Themes_Title"), [this] { Close(); });
  Node& list = style::ScrollColumn(card, {});
  scrollRect_ = list.GetInParents<ScrollView>();
  style::FadeEdges(list, style::Tone::Card);
  // Half of the next row shows that there are more.
  style::Sized(scrollRect_->GetNode(), {.height = (MaxVisibleItems + 0.6f) * kRowHeight, .minHeight = 0});

  auto& group = list.Add<ToggleGroup>();
  // Rows and handlers keep references to these elements, so the themes must stay in place for as
  // long as the popup lives.
  for (const Theme& theme : ThemeManager::Instance()->Themes()) {
    auto& toggle = list.AddChild(fmt::format("theme/{}", theme.themeName)).Add<ThemeToggle>(theme);
    toggle.SetGroup(&group);
    // Only a row that turns on changes the theme; one that turns off is ignored.
    toggle.ValueChanged.Connect(*this, [&theme](bool on) {
      if (on) ThemeManager::Instance()->ChangeTheme(std::string(theme.themeName));
    });
    toggles_.emplace_back(toggle);
  }
}

// If no row bears the current theme's name, none is switched on and the miss is logged.
void ThemePopup::OnScreenLoaded() {
  if (const auto current = FindCurrent(); current != toggles_.end()) return (*current)->SetOn(true);
  Log::Error("Trying to get toogle for theme with name {}, but can't find it in the collection.",
             CurrentTheme().themeName);
}

// Looks up the row and reads the scroll range two frames after its start, not at creation. A
// missing row ends it quietly.
Routine ThemePopup::ScrollToCurrent() {
  co_await NextFrame();
  co_await NextFrame();
  const auto current = FindCurrent();
  if (current == toggles_.end()) co_return;
  // Only two positions are used: rows 0 to 5 leave the list at its top, and row 6 or a later one
  // sends it to its end.
  scrollRect_->ScrollTo(current - toggles_.cbegin() >= MaxVisibleItems ? scrollRect_->MaxOffset() : 0);
}

// Gives end() when no name matches, so test the result before using it.
std::vector<Ref<ThemeToggle>>::const_iterator ThemePopup::FindCurrent() const {
  return std::ranges::find(toggles_, CurrentTheme().themeName, [](const auto& toggle) { return toggle->ThemeName(); });
}

}  // namespace zen::Sudoku
