/*
 * Fills the popups and indicators around a game of levels and sublevels, and drives the slow
 * colour changes behind it. Both popups build their nodes once in Build and write the current
 * values in OnShowing, so nothing shown depends on when they were built. The debug page keeps no
 * game state: it looks up the registered GameManager at each read or edit and does without it when
 * there is none. The background runs as a chain of tweens, where the end of one phase starts the
 * next.
 */
#include "games/levelpack/rolling_balls/game_popups.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <string>

#include "engine/canvas/box.h"
#include "engine/canvas/layers.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/scene/node.h"
#include "games/levelpack/kit/ui_animation.h"
#include "games/levelpack/packs/level_complete_card.h"
#include "games/levelpack/rolling_balls/game_manager.h"
#include "shell/debug/debug_info_screen.h"
#include "ui/style/style.h"

namespace zen::rolling_balls {
namespace {

namespace Rows = Vantor::UI::DebugElements;
using levelpack::DataValue;

constexpr float kCompletedNotchAlpha = 0.4f;

/// A whole number greater than 0, or none.
std::optional<int> PositiveNumber(const std::string& text) {
  // The whole text must be the number: "12" gives 12, while "12a", " 12", "+12", "0", "-3", an
  // empty text and a value too large for int all give none. from_chars stops at the first
  // character it cannot use, so the comparison with the text's end is what rejects "12a".
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
  return value;
}

std::string ActiveLevelNumber() {
  const GameManager* manager = GameManager::Registered();
  if (!manager) return "";
  // Without an active level the index stands in, counted from 1: index 4 gives "5".
  return std::to_string(manager->ActiveLevel() ? manager->ActiveLevel()->LevelNumber : manager->ActiveLevelIndex() + 1);
}

std::string ActiveObjectNumber() {
  const GameManager* manager = GameManager::Registered();
  return manager ? std::to_string(manager->ActiveLevelObjIndex() + 1) : "";
}

}  // namespace

void LevelCompletePopup::Build(Node& root) {
  const levelpack::LevelCompleteCard card = levelpack::BuildLevelCompleteCard(
      *this, policy_, root, {.title = "", .trophy = true, .gift = false, .packChoices = false});
  // The card's own title label is kept and starts empty; OnShowing writes the level number into
  // it.
  levelNumberText_ = card.title;
  Node& middle = *card.middle;
  style::Text(middle, "Complete!", style::Type::Heading, style::Tone::SoftInk);
  scoreText_ = style::Text(middle, "", style::Type::Strong, style::Tone::SoftInk);
  scoreText_->GetNode().SetName("score");
  ballIncreaseText_ = style::Text(middle, "", style::Type::Heading, style::Tone::Accent);
  ballIncreaseText_->GetNode().SetName("balls added");
}

void LevelCompletePopup::OnShowing(const levelpack::PopupData& inData) {
  Popup::OnShowing(inData);
  // The positions are a contract with whoever shows the popup: 0 is the level, 1 the score, 2 the
  // balls added.
  const int level = DataValue<int>(inData, 0), score = DataValue<int>(inData, 1), added = DataValue<int>(inData, 2);
  if (levelNumberText_) levelNumberText_->SetText("LEVEL " + std::to_string(level));
  if (scoreText_) scoreText_->SetText("SCORE:  " + std::to_string(score));
  if (Label* increase = ballIncreaseText_.Get()) {
    // The line is hidden when no balls were added and switched on again when some were, since the
    // same popup can be shown many times: 0 hides it, 3 shows "+3 BALLS!".
    increase->GetNode().SetActive(added > 0);
    increase->SetText("+" + std::to_string(added) + " BALLS!");
  }
  style::Celebrate(GetNode());
}

void BuildLevelNotch(Node& notch) {
  style::Sized(notch, {.width = style::Dp(28), .height = style::Dp(10)});
  style::Fill(notch, style::Tone::Line, style::Dp(5));
  // The component only holds references to the two marks; this function sets neither of them
  // active or inactive, which is left to the code that reads them.
  auto& marks = notch.Add<LevelNotch>();
  // A maze behind the player is in the accent, fainter than the one in play, and shows on any background colour.
  Node& completed = notch.AddChild("completed");
  completed.Stretch();
  style::Fill(completed, style::Tone::Accent, style::Dp(5));
  completed.Add<FadeGroup>().SetAlpha(kCompletedNotchAlpha);
  Node& active = notch.AddChild("active");
  active.Stretch();
  style::Fill(active, style::Tone::Accent, style::Dp(5));
  marks.active = active;
  marks.completed = completed;
}

void ColorBackground::OnStart() {
  if (colors.empty()) {
    Log::Warning("[ColorBackground] It has no colours to show");
    return;
  }
  // The first colour is set at once, without a fade, and remembered so that the first phase moves
  // away from it. startDelay lengthens the wait before that phase alone.
  lastColor_ = Slot<Random>().Pick(colors);
  if (auto* graphic = GetNode().Get<Graphic>()) graphic->SetColor(lastColor_);
  PhaseToNextColor(startDelay);
}

std::optional<Color> ColorBackground::PickRandColor() const {
  // Works on a copy, so the list itself stays whole. With A, B, C and B as the last colour, the
  // pick is between A and C.
  std::vector<Color> others = colors;
  if (const auto last = std::ranges::find(others, lastColor_); last != others.end()) others.erase(last);
  if (others.empty()) return std::nullopt;
  return Slot<Random>().Pick(others);
}

void ColorBackground::PhaseToNextColor(float delay) {
  const std::optional<Color> next = PickRandColor();
  // One colour alone has nowhere to go.
  if (!next) return;
  // lastColor_ takes the target before the fade begins, so LastColor() names the colour being
  // approached, not the one on screen.
  const Color from = std::exchange(lastColor_, *next);
  auto& tween = levelpack::UIAnimation::CreateColorAnimation(GetNode(), true, from, *next, phaseDuration);
  tween.style = levelpack::UIAnimation::Style::Custom;
  tween.animationCurve = animationCurve;
  // With the default values each later round lasts 10 seconds: 4 of rest, then 6 of fading.
  tween.startDelay = stayDuration + delay;
  // Clearing first leaves exactly one handler on the tween, so one finish starts one next phase.
  tween.ClearOnAnimationFinished();
  tween.OnAnimationFinished([this](Node&) { PhaseToNextColor(0); });
  tween.Play();
}

void TumblewellDebugInfoScreen::Build(Node& root) {
  Node& card = style::PopupPanel(root);
  style::PopupHeader(card, "Debug", [this] { Hide(true); });
  // The fixed height is what makes the column scroll when there are more rows than fit.
  Node& list = style::Sized(card.AddChild("rows"), {.height = style::Dp(440)});
  Node& column = style::ScrollColumn(list);
  // The rows run on past the card's edge: they fade there, and at the top once scrolled.
  style::FadeEdges(column, style::Tone::Card);
  view_ = Rows::DebugListView(column);
}

void TumblewellDebugInfoScreen::OnShowing(const levelpack::PopupData& inData) {
  Popup::OnShowing(inData);
  // The rows are made anew at each showing, so the fields start from the level and sublevel in
  // play at that moment.
  view_.SetItems(GetModels());
}

TumblewellDebugInfoScreen::Models TumblewellDebugInfoScreen::GetModels() {
  Models models = DebugInfoScreen::AppRows();
  auto level = std::make_shared<Rows::InputField>("Current level");
  level->ContentType = TextContent::Integer;
  level->SetText(ActiveLevelNumber());
  level->OnEndEditHandler = [](const std::string& text) {
    const std::optional<int> number = PositiveNumber(text);
    // Picking a level starts it at its first sublevel. Both arguments count from 1.
    if (GameManager* manager = GameManager::Registered(); manager && number) manager->SelectAndStartLevel(*number, 1);
  };
  auto object = std::make_shared<Rows::InputField>("Current sublevel");
  object->ContentType = TextContent::Integer;
  object->SetText(ActiveObjectNumber());
  object->OnEndEditHandler = [](const std::string& text) {
    const std::optional<int> number = PositiveNumber(text);
    GameManager* manager = GameManager::Registered();
    // Sublevels 1 to 3 pass; 0, 4 or "2x" leave the game as it is.
    if (!manager || !number || *number > 3) return;
    // The active index counts from 0, hence the 1 added to stay on the same level.
    manager->SelectAndStartLevel(manager->ActiveLevelIndex() + 1, *number);
  };
  models.push_back(level);
  models.push_back(object);
  // The button shares ownership of the field above it, so it can rewrite the field's text after
  // the jump.
  models.push_back(std::make_shared<Rows::Button>("Complete level", [level] {
    if (GameManager* manager = GameManager::Registered()) manager->ForceNextLevel();
    level->SetText(ActiveLevelNumber());
  }));
  models.push_back(std::make_shared<Rows::Button>("Complete sublevel", [object] {
    if (GameManager* manager = GameManager::Registered()) manager->ForceNextSubLevel();
    object->SetText(ActiveObjectNumber());
  }));
  return models;
}

}  // namespace zen::rolling_balls
