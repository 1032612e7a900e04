/*
 * Steps the app frame by frame on a virtual clock, feeds it input as pointer and key events, and
 * gathers what it reports. Input goes through RunFrame, which waits for web answers and jobs, runs
 * one frame and ends the app if that frame asked to quit. So the app may be gone once a frame
 * returns: actions of several steps test IsRunning between them, and RequireRunning guards the use
 * of Slot, whose services go with the app.
 */
#include "driver/driver.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/canvas/input.h"
#include "engine/canvas/painter.h"
#include "engine/canvas/screenshots.h"
#include "engine/core/frame_loop.h"
#include "engine/core/jobs.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/scene/stage.h"
#include "engine/system/data_folder.h"
#include "engine/system/file_writer.h"
#include "engine/system/web_requests.h"
#include "platform/analytics/event.h"

namespace zen {
namespace {

constexpr int kDragFrames = 10;

AppOptions OnVirtualClock(AppOptions options) {
  if (!options.clock) options.clock = std::chrono::floor<Ticks>(std::chrono::system_clock::now());
  return options;
}

/// All that a folder holds: each file with its bytes, each folder with none.
using FolderContents = std::map<FilePath, std::optional<std::string>>;

FolderContents ReadFolder(const FilePath& folder) {
  FolderContents contents;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    contents[entry.path()] = entry.is_directory() ? std::nullopt : std::optional(Files().Read(entry.path()));
  }
  return contents;
}

void RestoreFolder(const FilePath& folder, const FolderContents& contents) {
  const Files files;
  for (const FilePath& entry : files.List(folder)) files.Remove(entry);
  // Path order puts a folder ahead of what it holds, so it is there before its files are written.
  for (const auto& [path, bytes] : contents) bytes ? files.Write(path, *bytes) : files.MakeFolder(path);
}

}  // namespace

Driver::Driver(AppOptions options, const std::function<void()>& prepare)
    : app_(std::in_place, OnVirtualClock(options)), display_(options.size.value_or(kDefaultSize)) {
  // After app_ is built, since the services must exist, and before `prepare` and the first frame,
  // so that what they report is gathered too.
  Listen();
  if (prepare) prepare();
  RunFrame();
}

Driver::~Driver() {
  // After Kill or a quit of the app's own, Quit would throw here, out of a destructor.
  if (IsRunning()) Quit();
}

void Driver::Listen() {
  Slot<Screenshots>().Install([this] { return CaptureShown(); });
  Slot<LogOutput>().Written.Connect(*this, [this](const LogLine& line) {
    if (line.kind == LogKind::Unhandled) exceptions_.push_back(line.text);
  });
  Slot<OutsideCalls>().Made.Connect(*this, [this](const OutsideCall& call) { calls_.push_back(call); });
  Slot<EventFeed>().Logged.Connect(*this, [this](const Event& event) {
    events_.push_back({event.Name, event.ScreenName, event.GameType, event.Subgame, event.ArgumentType,
                       event.ArgumentValue, ParseJson(event.Payload.ToJsonText())});
  });
}

void Driver::RequireRunning() const {
  if (!IsRunning()) throw DriverError("The app has ended");
}

void Driver::RunFrame() {
  // Both waits come before the measuring: the results are in for this frame however slow the real
  // machine is, and the waiting is not counted.
  Slot<WebRequests>().WaitForAnswers();
  Slot<Jobs>().WaitForResults();
  meter_.Measure([this] {
    Slot<FrameLoop>().RunFrame();
    // With an interval of 3, only frame counts 3, 6, 9 and so on reach Refresh; the others count
    // as unchanged.
    return Slot<Clock>().FrameCount() % paintInterval_ == 0 && display_.Refresh();
  });
  meter_.NoteDrawCalls(display_.List().DrawCalls());
  quitByItself_ = Slot<FrameLoop>().IsQuitRequested();
  if (quitByItself_) Quit();
}

void Driver::RunFrames(int count) {
  RequireRunning();
  for (int frame = 0; frame < count && IsRunning(); ++frame) RunFrame();
}

// Rounds up: a span of 2.5 virtual frames runs 3.
void Driver::Wait(Seconds span) { RunFrames(static_cast<int>(std::ceil(span / Clock::kVirtualFrame))); }

void Driver::Pause(Seconds span) {
  RequireRunning();
  auto& loop = Slot<FrameLoop>();
  loop.SetFocused(false);
  loop.SetPaused(true);
  Slot<WebRequests>().WaitForAnswers();
  Slot<Jobs>().WaitForResults();
  // The clock jumps only once the app is paused and pending work is in; the two states are then
  // undone in reverse order.
  Slot<Clock>().Skip(span);
  loop.SetPaused(false);
  loop.SetFocused(true);
  RunFrame();
}

void Driver::Resize(PixelSize size) {
  RequireRunning();
  if (!Display::CanBe(size)) throw DriverError(fmt::format("A window cannot be {} by {} pixels", size.x, size.y));
  display_.Resize(size);
  RunFrame();
}

void Driver::Tap(std::string_view name) {
  TapTopmost([name](const VisibleNode& visible) { return visible.node->Name() == name; },
             fmt::format("is named {}", name));
}

void Driver::TapText(std::string_view text) {
  // Without the test for empty text, an empty request would match nodes that have no text.
  TapTopmost([text](const VisibleNode& visible) { return !text.empty() && visible.text == text; },
             fmt::format("has the text \"{}\"", text));
}

void Driver::TapTopmost(const std::function<bool(const VisibleNode&)>& matches, const std::string& description) {
  RequireRunning();
  const std::vector<VisibleNode> nodes = VisibleNodes();
  // The nodes come in drawing order, so a search from the back meets the topmost first.
  const auto found = std::find_if(nodes.rbegin(), nodes.rend(), matches);
  if (found == nodes.rend()) throw DriverError("No visible node " + description);
  // Node rectangles are in canvas space: Flip gives the top-left pixels that TapAt takes, and Down
  // flips them back.
  TapAt(display_.Flip(found->visibleRect.Center()));
}

void Driver::TapAt(Vec2 point) {
  Down(point);
  if (IsRunning()) Up();
}

void Driver::Drag(Vec2 from, Vec2 to) {
  Down(from);
  for (int frame = 1; frame <= kDragFrames && IsRunning(); ++frame) {
    Move(glm::mix(from, to, static_cast<float>(frame) / kDragFrames));
  }
  if (IsRunning()) Up();
}

void Driver::Down(Vec2 point, int id) {
  RequireRunning();
  // Raised with the point as given, not flipped, and ahead of the frame, so a listener has the
  // command even if the frame fails.
  Pointed.Raise(fmt::format("down {} {} {}", point.x, point.y, id));
  Slot<Input>().PointerDown(id, display_.Flip(point));
  RunFrame();
}

void Driver::Move(Vec2 point, int id) {
  RequireRunning();
  Pointed.Raise(fmt::format("move {} {} {}", point.x, point.y, id));
  Slot<Input>().PointerMove(id, display_.Flip(point));
  RunFrame();
}

void Driver::Up(int id) {
  RequireRunning();
  Pointed.Raise(fmt::format("up {}", id));
  Slot<Input>().PointerUp(id);
  RunFrame();
}

void Driver::PressKey(Key key) {
  RequireRunning();
  Slot<Input>().PressKey(key);
  RunFrame();
}

void Driver::Type(std::string text) {
  RequireRunning();
  Slot<Input>().Type(std::move(text));
  RunFrame();
}

ScreenView Driver::Look() {
  RequireRunning();
  return ScreenView::Of(display_);
}

Bitmap Driver::Capture() {
  RequireRunning();
  if (paintInterval_ > 1) display_.Refresh();
  if (display_.List().IsProvisional()) display_.Refresh();
  return CaptureShown();
}

Bitmap Driver::CaptureShown() {
  if (!offscreen_) offscreen_.emplace(display_.List());
  return offscreen_->Capture();
}

void Driver::Shot(const FilePath& file) {
  const std::string png = Capture().EncodePng();
  // The flush makes a failed write show in this test; left to the stream's destructor, it would go
  // unnoticed.
  if (!(std::ofstream(file, std::ios::binary) << png << std::flush)) throw DriverError("Cannot write " + file.string());
}

FrameStats Driver::TakeStats() {
  RequireRunning();
  FrameStats stats = meter_.Take();
  stats.drawCalls = display_.List().DrawCalls();
  stats.nodes = Slot<Stage>().NodeCount();
  stats.tasks = Slot<Scheduler>().CoroutineCount();
  return stats;
}

void Driver::Quit() {
  RequireRunning();
  Slot<FrameLoop>().Quit();
  End();
}

// The engine cannot end without its destroy steps, which save; so what they write is undone.
void Driver::Kill() {
  RequireRunning();
  // Between two frames, once the writes asked for so far have landed: the kill tests of the real program take the
  // moments while one is under way.
  Slot<FileWriter>().Flush();
  // Path and contents are taken while the app lives, as End takes the service away and its saving
  // changes the files.
  const FilePath folder = Slot<DataFolder>().Path();
  const FolderContents contents = ReadFolder(folder);
  End();
  RestoreFolder(folder, contents);
}

void Driver::End() {
  // Read while Slot still reaches the clock; once app_ is reset, Utc gives this value.
  endedAt_ = Utc();
  offscreen_.reset();
  app_.reset();
}

std::chrono::sys_time<Ticks> Driver::Utc() const { return IsRunning() ? Slot<Clock>().Utc() : endedAt_; }

}  // namespace zen
