/*
 * Keeps a target page and a fractional position, and places the pages from the position. A drag
 * moves the position directly; its end, the wheel and callers only choose the target, which the
 * late update then approaches frame by frame. While a drag is recorded, the late update and the
 * wheel leave the position and the target alone.
 */
#include "engine/canvas/page_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/canvas/layers.h"
#include "engine/canvas/layout_element.h"
#include "engine/canvas/scroll_view.h"
#include "engine/core/runtime.h"

namespace zen {
namespace {

// Distances are in pages, rates per second.
constexpr float kGive = 0.3f;
constexpr float kFlickSpeed = 0.4f;
constexpr float kSnapRate = 16;
constexpr float kRestingDistance = 0.0005f;
/// A touch pad sends many small turns for one stroke.
constexpr Seconds kWheelRest = 250ms;

bool IsPage(const Node& node) {
  const auto* element = node.Get<LayoutElement>();
  return node.IsActiveSelf() && !node.IsDoomed() && !(element && element->GetSizing().ignored);
}

}  // namespace

void PageView::Build(Node& node) { node.GetOrAdd<Mask>(); }

int PageView::PageCount() const {
  return static_cast<int>(
      std::ranges::count_if(GetNode().Children(), [](const auto& child) { return IsPage(*child); }));
}

void PageView::GoToPage(int page, Pace pace) {
  page = std::clamp(page, 0, LastPage());
  // Forgetting the drag lets this call win over a finger still down: its later OnDrag and
  // OnEndDrag calls then do nothing.
  draggedFrom_.reset();
  if (pace == Pace::Instant) SetMeasure(position_, static_cast<float>(page));
  // The new page is stored before the signal is raised, so listeners already see it in
  // CurrentPage.
  if (std::exchange(page_, page) != page) PageChanged.Raise(page);
}

SizeRequest PageView::Measure(Axis axis, Items children) const {
  SizeRequest request = Largest(children);
  if (axis == Axis::Horizontal) request.flexible = 1;
  return request;
}

void PageView::Arrange(Axis axis, Items children) {
  for (int page = 0; const LayoutItem& child : children) {
    // At position 1.25 with a stride of 400, page 1 starts at -100 and page 2 at 300.
    const float start = axis == Axis::Horizontal ? (static_cast<float>(page++) - position_) * Stride() : 0;
    PlaceInCell(child, axis, start, GetNode().Size()[Index(axis)]);
  }
}

bool PageView::AcceptsDrag(Vec2 travel) const { return PageCount() > 1 && RunsAlong(travel, Axis::Horizontal); }

void PageView::OnBeginDrag(const PointerEvent&) { draggedFrom_ = position_; }

void PageView::OnDrag(const PointerEvent& event) {
  if (!draggedFrom_) return;
  const float pulled = *draggedFrom_ + PagesCrossed(event.position - event.pressPosition);
  // Within the pages both ends of the lerp are equal and the position follows the finger. Beyond
  // them only 0.3 of the pull counts: a pull to -0.5 shows -0.15.
  SetMeasure(position_, std::lerp(std::clamp(pulled, 0.0f, static_cast<float>(LastPage())), pulled, kGive));
}

void PageView::OnEndDrag(const PointerEvent& event) {
  if (!draggedFrom_) return;
  const float speed = PagesCrossed(event.velocity);
  const float position = std::clamp(position_, 0.0f, static_cast<float>(LastPage()));
  float page = std::round(position);
  // A flick goes on to the next page in its direction: from 1.2, a speed of 0.6 leads to page 2,
  // where a slow release returns to page 1.
  if (std::abs(speed) > kFlickSpeed) page = speed > 0 ? std::ceil(position) : std::floor(position);
  // A cancelled drag goes back to the page it was heading for before.
  GoToPage(event.cancelled ? page_ : static_cast<int>(page));
}

bool PageView::OnWheel(Vec2 notches) {
  const bool sideways = RunsAlong(notches, Axis::Horizontal);
  const auto* list = GetNode().GetInParents<ScrollView>();
  const float steps = sideways ? notches.x : -notches.y;
  // Vertical turns are left to a scroll view further up that has something to scroll.
  if (steps == 0 || draggedFrom_ || (!sideways && list && list->MaxOffset() > 0)) return false;
  const Seconds now = Slot<Clock>().RealTime();
  if (now >= wheelRestsUntil_) {
    wheelRestsUntil_ = now + kWheelRest;
    GoToPage(page_ + (steps > 0 ? 1 : -1));
  }
  // Turns during the rest are used up too, or the remainder of a stroke would be offered further
  // up.
  return true;
}

void PageView::OnLateUpdate() {
  if (draggedFrom_) return;
  // The number of pages may have shrunk; GoToPage clamps the target and raises the signal.
  if (page_ > LastPage()) GoToPage(page_);
  const auto seconds = static_cast<float>(Slot<Clock>().UnscaledFrameTime().count());
  const auto target = static_cast<float>(page_);
  // Exponential decay makes the pace independent of the frame rate: a frame of 1/60 s keeps about
  // 77% of the distance, and two of them as much as one of 1/30 s.
  const float left = (position_ - target) * std::exp(-kSnapRate * seconds);
  SetMeasure(position_, std::abs(left) < kRestingDistance ? target : target + left);
}

void PageView::OnDisable() {
  draggedFrom_.reset();
  position_ = static_cast<float>(page_);
}

int PageView::LastPage() const { return std::max(0, PageCount() - 1); }

// At least 1, because PagesCrossed divides by it.
float PageView::Stride() const { return std::max(1.0f, GetNode().Width() + spacing_); }

// Negated, since pulling the content left moves on to later pages: -100 local units at a stride of
// 400 are 0.25 pages forward.
float PageView::PagesCrossed(Vec2 windowMovement) const {
  return -(GetNode().LocalToWorld().Inverse().linear * windowMovement).x / Stride();
}

}  // namespace zen
