#pragma once

#include "engine/scene/node.h"
#include "engine/scene/routine.h"

namespace zen {

/// The note that a game is yet to come. It goes after three seconds, or when it is tapped.
class TooltipController : public Component {
 public:
  void OnClickClose() { GetNode().Destroy(); }

 private:
  void Build(Node& node) override;
  void OnStart() override { CloseLater(); }
  Routine CloseLater();
};

/// Shows that note over the button of its node for as long as the button is held.
class ButtonTooltip : public Component {
 private:
  void Build(Node& node) override;
  void OnStart() override;
  void OnButtonPointerDown();
  void OnButtonPointerUp();

  Ref<Node> position_;
  Ref<TooltipController> tooltip_;
};

}  // namespace zen
