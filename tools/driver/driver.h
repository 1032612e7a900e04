#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/app.h"
#include "driver/driver_error.h"
#include "driver/frame_meter.h"
#include "driver/logged_event.h"
#include "driver/screen_view.h"
#include "engine/canvas/keyboard_focus.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/host/display.h"
#include "engine/host/offscreen.h"
#include "engine/system/outside.h"

namespace zen {

struct VisibleNode;

/// Plays one run of the app with no display, on the virtual clock. Points are pixels from the top left, and input
/// takes a player's road. While the app runs, `Slot` reaches its services. What cannot be done throws DriverError.
class Driver : public Object {
 public:
  static constexpr PixelSize kDefaultSize{360, 720};

  /// Starts the app and runs its first frame. `prepare` runs just before that frame, with everything installed.
  explicit Driver(AppOptions options, const std::function<void()>& prepare = {});
  /// Quits, if the app still runs.
  ~Driver() override;

  /// For long runs, in which painting is most of the cost: only every so many frames is painted, or counts as changed.
  void PaintEvery(int frames) { paintInterval_ = std::max(frames, 1); }

  void RunFrames(int count);
  void Wait(Seconds span);
  /// Goes to the background, lets that time pass without frames, and returns.
  void Pause(Seconds span);
  void Resize(PixelSize size);

  /// At the centre of the topmost visible node of that name, or with that text.
  void Tap(std::string_view name);
  void TapText(std::string_view text);
  void TapAt(Vec2 point);
  void Drag(Vec2 from, Vec2 to);
  /// One pointer step and one frame.
  void Down(Vec2 point, int id = 0);
  void Move(Vec2 point, int id = 0);
  void Up(int id = 0);
  void PressKey(Key key);
  void Type(std::string text);

  ScreenView Look();
  /// What the app shows once it has drawn all that has changed.
  Bitmap Capture();
  /// Writes a PNG.
  void Shot(const FilePath& file);

  /// Each of these gives what has gathered since its last call.
  std::vector<LoggedEvent> TakeEvents() { return std::exchange(events_, {}); }
  std::vector<OutsideCall> TakeCalls() { return std::exchange(calls_, {}); }
  std::vector<std::string> TakeExceptions() { return std::exchange(exceptions_, {}); }
  FrameStats TakeStats();

  /// As closing the window does.
  void Quit();
  /// Ends the app and leaves its data folder as it is at this moment, as the death of the process would, once the
  /// writes asked for so far have landed.
  void Kill();
  bool IsRunning() const { return app_.has_value(); }
  bool HasQuitByItself() const { return quitByItself_; }
  /// The app's present moment, or its last.
  std::chrono::sys_time<Ticks> Utc() const;

  /// Before the frame of each pointer step, with the command of zentile-drive that would repeat it.
  Signal<std::string> Pointed;

 private:
  void Listen();
  /// As the last frame was drawn; for the screenshots that the app takes.
  Bitmap CaptureShown();
  void RequireRunning() const;
  void RunFrame();
  void TapTopmost(const std::function<bool(const VisibleNode&)>& matches, const std::string& description);
  void End();

  std::vector<LoggedEvent> events_;
  std::vector<OutsideCall> calls_;
  std::vector<std::string> exceptions_;
  FrameMeter meter_;
  int paintInterval_ = 1;
  bool quitByItself_ = false;
  std::chrono::sys_time<Ticks> endedAt_;

  std::optional<App> app_;
  Display display_;
  /// Made for the first capture: most runs need no graphics context.
  std::optional<Offscreen> offscreen_;
};

}  // namespace zen
