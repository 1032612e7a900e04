/*
 * Declares the application, which forwards the Back key on each update.
 */
#pragma once

#include "shell/base_application.h"

namespace zen::Twenty48 {

class GameApplication : public BaseApplication {
 protected:
  void AppStart() override;
  void OnUpdate() override { ForwardBackKey(); }
};

}  // namespace zen::Twenty48
