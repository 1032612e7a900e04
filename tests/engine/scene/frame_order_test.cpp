#include "engine/animation/tween.h"
#include "engine/canvas/input.h"
#include "engine/canvas/pointer_handlers.h"
#include "engine/core/waits.h"
#include "engine/system/plugins.h"
#include "support/engine/canvas_test.h"

namespace zen {
namespace {

using Trace = std::vector<std::string>;

/// Notes each step of one frame that reaches it.
class Witness : public Component, public PressHandler {
 public:
  explicit Witness(Trace* trace) : trace_(trace) {}

  Task<> NoteAfter(Task<> wait, std::string step) {
    co_await wait;
    Note(std::move(step));
  }

  void Note(std::string step) const { trace_->push_back(std::move(step)); }

 private:
  void OnStart() override { Note("start"); }
  void OnUpdate() override {
    Note("update");
    GetNode().DestroyChildren();
    GetNode().SetSize({200, 200});
  }
  void OnLateUpdate() override { Note("late update"); }
  void OnResized() override { Note("layout"); }
  void OnPointerDown(const PointerEvent&) override { Note("input"); }

  Trace* trace_;
};

class Doomed : public Component {
 public:
  explicit Doomed(const Witness& witness) : witness_(witness) {}

 private:
  void OnDestroy() override { witness_.Note("destruction"); }

  const Witness& witness_;
};

Task<> ResizeAtEndOfFrame(Ref<Witness> witness) {
  co_await EndOfFrame();
  witness->Note("end of frame");
  witness->GetNode().SetSize({300, 300});
}

using FrameOrderTest = CanvasTest;

TEST_F(FrameOrderTest, AFrameRunsItsStepsInTheirOrder) {
  Trace trace;
  Node& node = Place(root_, {0, 0}, {100, 100});
  auto& witness = node.Add<Witness>(&trace);
  node.AddChild("doomed").Add<Doomed>(witness);
  witness.NoteAfter(Delay(Clock::kVirtualFrame), "due wait");
  witness.NoteAfter(NextFrame(), "frame wait");
  ResizeAtEndOfFrame(witness);
  Tween::Run(witness, 1s, [&witness, noted = false](float) mutable {
    if (!std::exchange(noted, true)) witness.Note("animation");
  });
  Slot<Plugins>().SendReply(Tied(witness, [&witness](const std::string&) { witness.Note("arrival"); }), "");
  Slot<Input>().PointerDown(0, {50, 50});
  trace.clear();

  // Hit-testing settles the layout first, and what the frame changes is laid out at its end, and again after the
  // end-of-frame waits.
  RunFrames();
  EXPECT_THAT(trace,
              testing::ElementsAre("layout", "input", "arrival", "due wait", "start", "update", "frame wait",
                                   "animation", "late update", "destruction", "layout", "end of frame", "layout"));
}

}  // namespace
}  // namespace zen
