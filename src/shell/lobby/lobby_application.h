/*
 * Declares the lobby's application, which polls the back key in each update.
 */
#pragma once

#include "shell/base_application.h"

namespace zen {

class LobbyApplication : public BaseApplication {
 public:
  // Null when the scene's application is of another type.
  static Ref<LobbyApplication> Instance() { return InstanceAs<LobbyApplication>(); }

  void OpenGDPRPopup() const;

 private:
  void OnCreate() override;
  void AppStart() override;
  void OnUpdate() override { ForwardBackKey(); }
};

}  // namespace zen
