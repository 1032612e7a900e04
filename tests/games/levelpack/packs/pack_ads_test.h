#pragma once

#include <string_view>

#include "support/app/journey_test.h"
#include "support/engine/project_file.h"

namespace zen::levelpack {

/// A pack game's journey with the app's ads on, as `docs/examples/ads-on.json` turns them on.
template <class GameTest>
class PackAdsTest : public GameTest {
 protected:
  PackAdsTest() { this->SetRemoteConfig(ReadProjectFile("docs/examples/ads-on.json")); }

  /// Answers the consent and notification questions of a new install and lets the start settle.
  void StartApp() {
    this->Play().Wait(4s);
    this->Press("accept");
    this->Press("don't allow");
    this->Play().Wait(16s);
  }
  /// Watches the interstitial through, if one shows.
  void PassAd() {
    if (!this->ShowsText("Placeholder ad")) return;
    this->Play().Wait(3s);
    this->Press("close");
  }
  /// From the level list, a game long after the install: `level` opens behind an interstitial, and the player goes
  /// back to the packs while that ad is still closing.
  void LeaveWhileItsAdCloses(std::string_view level) {
    this->Play().Pause(2h);
    this->Settle();
    this->Press(level);
    ASSERT_TRUE(this->ShowsText("Placeholder ad"));
    this->Play().Wait(3s);
    this->Play().Tap("close");
    this->Play().Tap("back");
    this->Settle();
  }
};

}  // namespace zen::levelpack
