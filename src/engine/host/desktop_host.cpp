#include "engine/host/desktop_host.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <SDL.h>

#include "engine/audio/audio.h"
#include "engine/canvas/screenshots.h"
#include "engine/core/clock.h"
#include "engine/core/frame_loop.h"
#include "engine/core/guarded.h"
#include "engine/core/runtime.h"
#include "engine/host/desktop_shell.h"
#include "engine/host/device_output.h"
#include "engine/system/device.h"

namespace zen {
namespace {

/// A little under a sixtieth of a second, so that a display's own refresh sets the pace where it can.
constexpr auto kFramePeriod = 16ms;
/// With no input and nothing changing, frames only serve timers: a dozen a second is soon enough for any of them, and
/// stays well within Clock::kLongestFrame.
constexpr auto kIdleAfter = 500ms;
constexpr auto kIdleFramePeriod = 80ms;
constexpr auto kPausedWait = 500ms;

auto Now() { return std::chrono::steady_clock::now(); }

PixelSize PixelsOf(const GlWindow& window) {
  PixelSize size{0};
  SDL_GL_GetDrawableSize(window.Handle(), &size.x, &size.y);
  return glm::max(size, 1);
}

void SetIcon(const GlWindow& window, const Picture& icon) {
  constexpr int kSide = 128;
  Bitmap bitmap = icon.Rasterize({kSide, kSide});
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(bitmap.Data(), kSide, kSide, 32, kSide * sizeof(Pixel),
                                         SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  SDL_SetWindowIcon(window.Handle(), surface.get());
}

void ObeySleepTimeout() {
  // Each does nothing when it is already so.
  Slot<Device>().sleepTimeout == SleepTimeout::Never ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace

DesktopHost::DesktopHost(std::optional<PixelSize> size, const Picture& icon)
    : window_(WindowKind::OnScreen, Slot<Device>().appName, size), display_(PixelsOf(window_)) {
  SetIcon(window_, icon);
  SDL_SetWindowMinimumSize(window_.Handle(), Display::kMinSide, Display::kMinSide);
  SDL_GL_SetSwapInterval(1);
  Slot<Outside>().Install(std::make_unique<DesktopShell>());
  Slot<Audio>().InstallOutput(OpenDeviceOutput());
  // Read back from the window: a picture drawn aside in this context can come out cut short.
  Slot<Screenshots>().Install([this] { return renderer_.CaptureWindow(); });
}

DesktopHost::~DesktopHost() {
  Slot<Screenshots>().Install(nullptr);
  Slot<Outside>().Install(nullptr);
}

void DesktopHost::Run() {
  auto& loop = Slot<FrameLoop>();
  while (!loop.IsQuitRequested()) {
    if (!loop.IsPaused()) RunFrame();
    WaitForNextFrame();
  }
  loop.Quit();
}

void DesktopHost::RunFrame() {
  lastFrame_ = Now();
  display_.Resize(PixelsOf(window_));
  Slot<FrameLoop>().RunFrame();
  ObeySleepTimeout();
  const bool wasExposed = std::exchange(exposed_, false);
  if (!display_.Refresh() && !wasExposed) return;
  lastActivity_ = lastFrame_;
  Guarded([this] { renderer_.Draw(); });
  SDL_GL_SwapWindow(window_.Handle());
}

DesktopHost::Time DesktopHost::NextFrameTime() const {
  if (Slot<FrameLoop>().IsPaused()) return Now() + kPausedWait;
  return lastFrame_ + (lastFrame_ - lastActivity_ > kIdleAfter ? kIdleFramePeriod : kFramePeriod);
}

void DesktopHost::WaitForNextFrame() {
  while (!Slot<FrameLoop>().IsQuitRequested()) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(NextFrameTime() - Now());
    SDL_Event event;
    if (!SDL_WaitEventTimeout(&event, static_cast<int>(std::max(left, 0ms).count()))) return;
    lastActivity_ = Now();
    Handle(event);
  }
}

void DesktopHost::Handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) {
    Slot<FrameLoop>().RequestQuit();
  } else if (event.type == SDL_WINDOWEVENT) {
    Handle(event.window);
  } else {
    input_.Handle(event);
  }
}

void DesktopHost::Handle(const SDL_WindowEvent& event) {
  auto& loop = Slot<FrameLoop>();
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      loop.SetPaused(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      loop.SetPaused(false);
      exposed_ = true;
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      exposed_ = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      // Some window systems never say that a window was restored.
      loop.SetPaused(false);
      loop.SetFocused(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      loop.SetFocused(false);
      break;
    default:
      break;
  }
}

}  // namespace zen
