/*
 * Runs two effects as routines that start whenever their component is enabled. The ray effect
 * builds its segments once, then turns and fades them in one by one and fades them out in reverse
 * order. The typewriter keeps the whole text aside and writes ever longer beginnings of it into
 * the label.
 */
#include "games/block_puzzle/screens/daily/gem_effects.h"

#include "engine/animation/tween.h"
#include "engine/canvas/layers.h"
#include "engine/canvas/polygon_graphic.h"
#include "engine/core/runtime.h"
#include "engine/core/waits.h"
#include "engine/system/languages.h"

namespace zen::BlockPuzzle {
namespace {

constexpr Seconds kOpenTime = 250ms, kCloseTime = 200ms;

/// The places where each character of a UTF-8 text ends.
std::vector<std::size_t> CharacterEnds(const std::string& text) {
  std::vector<std::size_t> ends;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // A character ends where the next byte is not a UTF-8 continuation byte, one whose top two
    // bits are 10. For "aé", three bytes long, the ends are 1 and 3, so no character is cut in
    // half.
    if (at + 1 == text.size() || (static_cast<unsigned char>(text[at + 1]) & 0xC0) != 0x80) ends.push_back(at + 1);
  }
  return ends;
}

}  // namespace

void EndGameAnimationGemEffect::Build(Node& node) {
  for (int index = 0; index < count_; ++index) {
    Node& segment = node.AddChild(fmt::format("segment/{}", index));
    segment.Stretch();
    // A ray from the middle up to the edge, widening outward.
    segment.Add<PolygonGraphic>(Polygon{{{0.5f, 0.5f}, {0.58f, 1.0f}, {0.42f, 1.0f}}}, kWhite.WithAlpha(0.55f));
    // Starts transparent, so a ray becomes visible only through its fade in Play.
    segment.Add<FadeGroup>(0.0f);
    segments_.emplace_back(segment);
  }
}

Routine EndGameAnimationGemEffect::Play() {
  for (const auto& segment : segments_) {
    Tween::KillAll(*segment);
    segment->SetRotation(0);
    segment->SetActive(false);
  }
  co_await NextFrame();
  const int count = static_cast<int>(segments_.size());
  if (count == 0) co_return;
  // The openings are spread over one rotation: 8 rays in 1.5 s start 0.1875 s apart and stand 45
  // degrees from each other. The check for zero above must come before this division.
  const Seconds openDelay = timing_.rotationDuration / count;
  for (int index = 0; index < count; ++index) {
    Node& segment = *segments_[index];
    segment.SetActive(true);
    const float angle = 360.0f / static_cast<float>(count) * static_cast<float>(index);
    Tween::Rotate(segment, timing_.clockwise ? -angle : angle, timing_.rotationDuration).Ease(timing_.rotationEase);
    Tween::Fade(segment, 1, kOpenTime);
    co_await Delay(openDelay);
  }
  co_await Delay(timing_.delayBeforeClose);
  for (int index = count - 1; index >= 0; --index) {
    Tween::Fade(*segments_[index], 0, kCloseTime);
    co_await Delay(timing_.delayBetweenCloses);
  }
}

void TypewriterEffect::OnCreate() {
  label_ = GetNode().Get<Label>();
  if (label_) text_ = label_->Text();
  Slot<Languages>().Changed.Connect(*this, [this] {
    // Takes the label's text afresh, since text_ still holds the old language, then prints from
    // the start.
    if (label_) text_ = label_->Text();
    Print();
  });
}

Routine TypewriterEffect::Print() {
  if (!label_) co_return;
  const std::string text = text_;
  const std::vector<std::size_t> ends = CharacterEnds(text);
  // Begins at zero characters, which empties the label, and does not wait after the last one. An
  // empty text is done after that first step.
  for (std::size_t count = 0; count <= ends.size(); ++count) {
    shown_ = static_cast<int>(count);
    label_->SetText(text.substr(0, count == 0 ? 0 : ends[count - 1]));
    if (count < ends.size()) co_await Delay(printSpeed_);
  }
}

}  // namespace zen::BlockPuzzle
