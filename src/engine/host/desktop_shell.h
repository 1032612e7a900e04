#pragma once

#include "engine/system/outside.h"

namespace zen {

/// The desktop's browser and clipboard.
class DesktopShell : public SystemShell {
 public:
  void OpenUrl(const std::string& url) override;
  void SetClipboardText(const std::string& text) override;
  std::string ClipboardText() override;
};

}  // namespace zen
