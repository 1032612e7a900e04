#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/label.h"
#include "engine/core/color.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace zen::levelpack {

/// Writes tagged lines to the engine's log and, when a logger with a label is in the scene, to that label too, so that
/// a debug overlay shows the log on the device. Exceptions that the engine reports are added to the label as well.
class Logger : public Component {
 public:
  /// The one registered, or else the first found in the stage, which is then registered; may be null.
  static Logger* Instance();

  /// "[tag] message".
  static void Log(std::string_view tag, std::string_view message);
  static void LogWarning(std::string_view tag, std::string_view message);
  static void LogError(std::string_view tag, std::string_view message);

  /// "<color=#RRGGBBAA>text</color>".
  static std::string AddColorTags(std::string_view text, Color colour);

  Label* logText = nullptr;
  bool enableTextColor = false;
  Color warningColor = kWhite;
  Color errorColor = kWhite;

  /// Each line begins with a line feed, the first too; nothing is ever taken away.
  void AddLogToText(std::string_view log);
  void AddWarningLogToText(std::string_view log);
  void AddErrorLogToText(std::string_view log);

 protected:
  void OnCreate() override;

 private:
  void Initialize();
  void OnLogMessage(const LogLine& line);

  bool listening_ = false;
};

}  // namespace zen::levelpack
