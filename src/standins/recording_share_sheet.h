#pragma once

#include <optional>

#include "engine/core/runtime.h"
#include "engine/system/outside.h"
#include "shell/lobby/share_sheet.h"

namespace zen {

/// Shares nothing; it announces the text, and keeps what it was handed last.
class RecordingShareSheet : public ShareSheet {
 public:
  void Share(const Content& content) override {
    last = content;
    Slot<OutsideCalls>().Announce("share", content.text);
  }

  std::optional<Content> last;
};

}  // namespace zen
