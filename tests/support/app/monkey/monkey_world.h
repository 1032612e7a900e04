#pragma once

#include <functional>
#include <optional>
#include <string>

#include "driver/driver.h"
#include "engine/core/random.h"
#include "support/app/monkey/moody_server.h"

namespace zen {

/// One install of the app and all around it that the monkey changes: the calendar, the window, the configuration and
/// the server. Each change is drawn by chance, and returns its description.
class MonkeyWorld {
 public:
  /// `prepare` runs before the first frame of every start.
  MonkeyWorld(const FilePath& folder, Random& random, std::function<void()> prepare);

  bool IsRunning() const { return driver_ && driver_->IsRunning(); }
  /// Of the present run of the app, or of the last.
  Driver& Play() { return driver_.value(); }
  Vec2 WindowSize() const { return options_.size.value(); }

  /// Makes the choices for the next `Start`.
  std::string PlanStart();
  void Start();

  std::string ChangeDate();
  std::string ChangeWindow();
  std::string ChangeServer();

 private:
  PixelSize ChooseWindow();
  Json ChooseSettings(bool withAds);
  bool OneIn(int count) { return random_.Range(0, count) == 0; }

  Random& random_;
  std::function<void()> prepare_;
  AppOptions options_;
  std::chrono::minutes zone_{0};
  Json settings_;
  std::optional<MoodyServer> server_;
  /// Whether the device has a network; without one, no server answers.
  bool isOnline_ = true;
  std::optional<Driver> driver_;
};

}  // namespace zen
