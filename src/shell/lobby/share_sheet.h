#pragma once

#include <string>

namespace zen {

/// The system's list of ways to pass a text on. The app installs it as `Slot<std::unique_ptr<ShareSheet>>()`.
class ShareSheet {
 public:
  struct Content {
    std::string subject, text, title;
  };

  virtual ~ShareSheet() = default;
  virtual void Share(const Content& content) = 0;
};

}  // namespace zen
