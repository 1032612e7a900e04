/*
 * Takes a picture through the installed capture, encodes it and writes it to a file. The late
 * update listens for the key only while a capture is installed; a press goes to `SaveNew`, which
 * finds a free name and leaves the writing to `Save`.
 */
#include "engine/canvas/screenshots.h"

#include <chrono>
#include <exception>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/canvas/input.h"
#include "engine/core/clock.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/system/data_folder.h"

namespace zen {

void Screenshots::Install(Capture capture) {
  const bool had = IsInstalled();
  capture_ = std::move(capture);
  auto& late = Slot<FrameLoop>().At(Phase::LateUpdate);
  // Connects only on the change from none to some, so replacing one capture with another does not
  // connect twice.
  if (IsInstalled() && !had) late.Connect(*this, &Screenshots::TakeKeyPress);
  if (!IsInstalled() && had) late.Disconnect(*this);
}

bool Screenshots::Save(const FilePath& file) const {
  if (!capture_) {
    Log::Error("There is no screen to take a picture of for {}", file.string());
    return false;
  }
  // An exception from the capture, the encoding or the files ends as a logged error and false.
  try {
    const std::string png = capture_().EncodePng();
    const Files& files = Slot<Files>();
    if (file.has_parent_path()) files.MakeFolder(file.parent_path());
    files.Replace(file, png);
  } catch (const std::exception& error) {
    Log::Error("The screenshot {} was not written: {}", file.string(), error.what());
    return false;
  }
  Log::Info("Screenshot: {}", file.string());
  return true;
}

std::optional<FilePath> Screenshots::SaveNew() const {
  const auto now = std::chrono::floor<std::chrono::seconds>(Slot<Clock>().Utc());
  const FilePath folder = Slot<DataFolder>().Path() / kFolder;
  const std::string name = fmt::format("{:%Y-%m-%d_%H-%M-%S}", now);
  FilePath file = folder / (name + ".png");
  // A second picture within the same second gets "_2", the next "_3".
  for (int copy = 2; Slot<Files>().Exists(file); ++copy) file = folder / fmt::format("{}_{}.png", name, copy);
  if (!Save(file)) return std::nullopt;
  return file;
}

void Screenshots::TakeKeyPress() const {
  if (Slot<Input>().TakeKeyPress(Key::S)) SaveNew();
}

}  // namespace zen
