/*
 * Builds the blocker's button as a child node, inactive until EnableAdBlocker switches it on, and
 * logs each click on it. OnCreate must run before enabling or disabling, since both use the node
 * it creates.
 */
#include "ads/manager/ad_blocker.h"

#include "engine/canvas/button.h"
#include "engine/canvas/layers.h"
#include "platform/analytics/analytics.h"
#include "platform/core/sdk.h"

namespace zen {
namespace {
// Over every screen, and under the ad itself.
constexpr int kSortingOrder = 9'000;
}  // namespace

void AdBlocker::OnCreate() {
  SetInstance(*this);
  button_ = GetNode().AddChild("ad_blocker_button");
  button_->SetActive(false);
  button_->Add<SortingOverride>(kSortingOrder);
  button_->Add<Button>().Clicked.Connect(*this, &AdBlocker::OnButtonClick);
}

void AdBlocker::OnButtonClick() { SDK::Analytics().LogEvent(AnalyticEvents::AdBlockerClick); }

}  // namespace zen
