#pragma once

#include <functional>
#include <optional>

#include "engine/core/object.h"
#include "engine/graphics/bitmap.h"
#include "engine/system/files.h"

namespace zen {

/// Writes pictures of the screen as PNGs. A slot. The host gives it the way to capture what the window shows, and
/// from then on a press of S that nobody else takes saves one into `screenshots/` in the data folder.
class Screenshots : public Object {
 public:
  using Capture = std::function<Bitmap()>;

  static constexpr const char* kFolder = "screenshots";

  /// Null takes it back, as a host that goes must.
  void Install(Capture capture);
  bool IsInstalled() const { return static_cast<bool>(capture_); }

  /// Logs the path, or why nothing was written. Returns whether it was.
  bool Save(const FilePath& file) const;
  /// Into the screenshots folder, named after the moment. Returns the file.
  std::optional<FilePath> SaveNew() const;

 private:
  void TakeKeyPress() const;

  Capture capture_;
};

}  // namespace zen
