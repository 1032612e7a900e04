/*
 * Plays through a new install with the example ad settings: consent, banner, ads for rewards, an
 * ad between games, store links and the notification prompt. The steps form one long session in
 * which each start builds on the answers given in the earlier ones, so their order matters.
 * Outside calls are collected by the player object and checked at chosen points.
 */
#include "platform/core/data_regulations_manager.h"
#include "platform/core/sdk.h"
#include "support/app/sudoku_journey_test.h"
#include "support/engine/project_file.h"

namespace zen::Sudoku {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// What the README promises of `--config docs/examples/ads-on.json`, on a new install without a server.
class AdsExampleTest : public SudokuJourneyTest {
 protected:
  // Both settings must be in place before StartApp, which restarts the app with them.
  AdsExampleTest() {
    returningPlayer_ = false;
    SetRemoteConfig(ReadProjectFile("docs/examples/ads-on.json"));
  }

  void StartApp() {
    Restart();
    Play().PaintEvery(60);
    Play().Wait(4s);
  }

  void WatchAd() {
    ASSERT_TRUE(ShowsText("Placeholder ad"));
    // The placeholder has to run for a while before it is closed.
    Play().Wait(3s);
    Press("close");
  }

  // Takes every outside call gathered so far and returns those of one kind; the rest are dropped.
  // A later check therefore sees only what happened since.
  Names TakeCalls(std::string_view kind) {
    Names values;
    for (const OutsideCall& call : Play().TakeCalls()) {
      if (call.kind == kind) values.push_back(call.value);
    }
    return values;
  }
};

TEST_F(AdsExampleTest, ShowsEverythingThatItTurnsOn) {
  StartApp();
  Press("accept");
  EXPECT_TRUE(SDK::DataRegulations().GDPRConsentStatus());
  Press("don't allow");
  Play().Wait(16s);

  Press("tile/sliding");
  Press("size/3");
  Press("play");
  Play().Wait(3s);
  EXPECT_TRUE(Shows("banner"));
  Press("swap");
  EXPECT_LT(Play().Look().Named("close")->rect[1], 50) << "the ad covers the banner, and leaves it no room";
  WatchAd();
  EXPECT_EQ(TextOf("swaps"), "3");
  Press("swap");

  Press("new game");
  Press("tile/sliding");
  Press("size/3");
  WatchAd();
  EXPECT_THAT(TakeEvents("Ad_Impression_"), Contains("Ad_Impression_Interstitial"));
  EXPECT_THAT(TakeCalls("url"), IsEmpty());
  Press("home");
  EXPECT_FALSE(Shows("banner"));

  Press("tile/sudoku");
  Press("play");
  Play().Wait(2s);
  EXPECT_THAT(TakeCalls("url"), ElementsAre(StartsWith("market://")));
  EXPECT_TRUE(Shows("banner"));
  Press("hint");
  Press("hint");
  WatchAd();
  EXPECT_EQ(SudokuApplication::Hints(), 1);

  StartApp();
  // The answers from the first start are remembered, and the second start asks nothing.
  EXPECT_FALSE(Shows("accept") || Shows("allow") || Shows("yes"));
  StartApp();
  // The prompt comes on the third start; a yes leads to the system's notification settings once.
  Press("yes");
  EXPECT_EQ(TakeCalls("notification_settings").size(), 1);
}

}  // namespace
}  // namespace zen::Sudoku
