#pragma once

#include <string>
#include <string_view>

namespace zen {

class EmailHelper {
 public:
  /// Opens a new message in the player's mail program.
  static void SendEmail(std::string_view address, std::string_view subject, std::string_view body);
  /// A space becomes "%20": mail programs would show a "+" as it is.
  static std::string EscapeURL(std::string_view text);
};

}  // namespace zen
