// Scenes of the engine's own, busier than any screen of the games so far, timed frame by frame as the driver times
// them: the draw list is filled, and not rasterised.

#include <optional>
#include <string>
#include <vector>

#include "driver/frame_meter.h"
#include "engine/animation/particle_emitter.h"
#include "engine/animation/particle_graphic.h"
#include "engine/animation/tween.h"
#include "engine/canvas/box.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/grid_layout.h"
#include "engine/canvas/image.h"
#include "engine/canvas/input.h"
#include "engine/canvas/label.h"
#include "engine/core/clock.h"
#include "engine/core/frame_loop.h"
#include "engine/core/runtime.h"
#include "engine/host/display.h"
#include "engine/scene/stage.h"
#include "engine/system/data_folder.h"
#include "measurements.h"
#include "report.h"
#include "support/engine/temporary_folder.h"

namespace zen::bench {
namespace {

constexpr PixelSize kWindow{540, 1080};
constexpr int kWarmUpFrames = 120, kFrames = 1200;
constexpr Color kPaper{0.97f, 0.96f, 0.93f}, kInk{0.16f, 0.18f, 0.24f}, kCell{1, 1, 1}, kSpark{1, 0.8f, 0.3f};

/// A fresh engine on the virtual clock that shows one scene in a window of its own size.
class SceneBench {
 public:
  /// `step` runs at the start of each frame, with the frame's number.
  SceneBench(const Template& build, std::function<void(int)> step) : step_(std::move(step)) {
    Slot<Clock>().MakeVirtual(std::chrono::sys_days{2026y / 3 / 15} + 10h);
    Slot<DataFolder>().Open(data_.Path());
    Quietly();
    Slot<Stage>().RegisterScene("Bench", build);
    Slot<Stage>().LoadScene("Bench");
  }

  /// Returns the frame figures of the measured frames.
  FrameStats Run() {
    for (int frame = 0; frame < kWarmUpFrames; ++frame) RunFrame(frame);
    meter_.Take();
    for (int frame = kWarmUpFrames; frame < kWarmUpFrames + kFrames; ++frame) RunFrame(frame);
    return meter_.Take();
  }

 private:
  void RunFrame(int frame) {
    meter_.Measure([&] {
      step_(frame);
      Slot<FrameLoop>().RunFrame();
      return display_.Refresh();
    });
    meter_.NoteDrawCalls(display_.List().DrawCalls());
  }

  TemporaryFolder data_;
  Runtime runtime_;
  Display display_{kWindow};
  FrameMeter meter_;
  std::function<void(int)> step_;
};

Node& AddCanvas(Node& scene) {
  Node& canvas = scene.AddChild("canvas");
  canvas.Add<Canvas>();
  canvas.Add<Box>(kPaper);
  return canvas;
}

void ReportFrames(std::string_view what, const FrameStats& stats, double reachMs, int reachDrawCalls) {
  Report(fmt::format("frames with {}", what),
         fmt::format("99 % within {:.2f} ms; longest {:.1f} ms", stats.frameMsP99, stats.frameMsMax),
         fmt::format("{} ms", reachMs), stats.frameMsP99 <= reachMs);
  Report(fmt::format("draw calls with {}", what), fmt::format("{} at the most", stats.drawCallsMax),
         fmt::format("{}", reachDrawCalls), stats.drawCallsMax <= reachDrawCalls);
}

/// A table of 200 counters, every one of which changes in every frame.
void MeasureChangingLabels() {
  std::vector<Label*> labels;
  SceneBench bench(
      [&](Node& scene) {
        Node& table = AddCanvas(scene).AddChild("table");
        table.Stretch(Insets::All(24));
        table.Add<GridLayout>(GridStyle{.columns = 8, .spacing = Vec2{8}});
        for (int index = 0; index < 200; ++index) {
          Node& cell = table.AddChild(fmt::format("counter/{}", index));
          cell.Add<Box>(kCell, 12);
          labels.push_back(&cell.Add<Label>("0", TextStyle{.size = 34, .tabularDigits = true}, kInk));
        }
      },
      [&](int frame) {
        for (std::size_t index = 0; index < labels.size(); ++index) {
          labels[index]->SetText(fmt::format("{}", (frame * 7 + static_cast<int>(index) * 131) % 100'000));
        }
      });
  ReportFrames("200 labels changing", bench.Run(), 2, 10);
}

/// A board of 81 cells, each of which gives off sparks, with a few stars that pulse, a clock that runs, and a finger
/// that hovers across the board.
void MeasureCellsWithParticles() {
  Label* clock = nullptr;
  SceneBench bench(
      [&](Node& scene) {
        Node& canvas = AddCanvas(scene);
        Node& clockNode = canvas.AddChild("clock");
        clockNode.Pin(Anchor::kTop, {600, 120}, {0, -80});
        clock = &clockNode.Add<Label>("", TextStyle{}, kInk);
        Node& board = canvas.AddChild("board");
        board.Pin(Anchor::kCenter, {1000, 1000});
        board.Add<Box>(kInk, 24);
        board.Add<GridLayout>(GridStyle{.columns = 9, .spacing = Vec2{6}, .padding = Insets::All(12)});
        const Picture star = Picture::Load("art/sudoku/sparkle.svg");
        for (int index = 0; index < 81; ++index) {
          Node& cell = board.AddChild(fmt::format("cell/{}", index));
          cell.Add<Box>(kCell, 10);
          cell.Add<Button>();
          cell.Add<Label>(fmt::format("{}", index % 9 + 1), TextStyle{.size = 60, .face = Typeface::Bold}, kInk);
          Node& sparks = cell.AddChild("sparks");
          sparks
              .Add<ParticleEmitter>(ParticleSettings{.maxParticles = 12,
                                                     .rate = 10,
                                                     .endless = true,
                                                     .area = Vec2{80},
                                                     .lifetime = {0.8f, 1.2f},
                                                     .speed = {40, 120},
                                                     .width = {10, 18},
                                                     .spin = {-180, 180},
                                                     .colors = {kSpark, kWhite},
                                                     .gravity = {0, -200}})
              .Play();
          sparks.Add<ParticleGraphic>();
          if (index % 10 == 0) {
            Node& pulse = cell.AddChild("star");
            pulse.Pin(Anchor::kCenter, {70, 70});
            pulse.Add<Image>(star).SetColor(kSpark);
            Tween::Scale(pulse, 1.4f, 0.6s).Loops(Tween::kForever, Repeat::BackAndForth);
          }
        }
      },
      [&](int frame) {
        // The scene is built at the end of the first frame.
        if (!clock) return;
        clock->SetText(fmt::format("{:02}:{:02}.{:02}", frame / 3600, frame / 60 % 60, frame % 60));
        const float across = static_cast<float>(frame % 240) / 240;
        Slot<Input>().PointerMove(0, {70 + across * 400, 260 + across * 500});
      });
  ReportFrames("81 cells with particles", bench.Run(), 2, 10);
}

}  // namespace

void MeasureFrameCost() {
  MeasureChangingLabels();
  MeasureCellsWithParticles();
}

}  // namespace zen::bench
