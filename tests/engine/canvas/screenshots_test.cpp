#include "engine/canvas/screenshots.h"

#include "engine/canvas/input.h"
#include "engine/system/data_folder.h"
#include "support/engine/disk_faults.h"
#include "support/engine/engine_test.h"
#include "support/engine/gestures.h"

namespace zen {
namespace {

using gestures::PressKey;
using testing::ElementsAre;
using testing::IsEmpty;

class ScreenshotsTest : public EngineTest {
 protected:
  ScreenshotsTest() {
    Slot<Screenshots>().Install([this] {
      ++captures_;
      return Bitmap({4, 2}, Pixel::From(kBlack));
    });
  }

  static std::vector<std::string> Taken() {
    std::vector<std::string> names;
    for (const FilePath& file : Slot<Files>().List(Slot<DataFolder>().Path() / Screenshots::kFolder)) {
      names.push_back(file.filename().string());
    }
    return names;
  }

  int captures_ = 0;
};

TEST_F(ScreenshotsTest, TheSKeyTakesOneForEachPressThatNoGameTakes) {
  PressKey(Key::S);
  PressKey(Key::S);
  // Both presses fall within one second of the test's clock, so the second file gets a number
  // instead of replacing the first.
  EXPECT_THAT(Taken(), ElementsAre("2026-03-15_10-00-00.png", "2026-03-15_10-00-00_2.png"));
  EXPECT_TRUE(
      Logged("Screenshot: " + (Slot<DataFolder>().Path() / "screenshots" / "2026-03-15_10-00-00.png").string()));
  // A PNG file starts with one byte that isn't text, followed by these three letters.
  EXPECT_EQ(Slot<Files>().Read(Slot<DataFolder>().Path() / "screenshots" / Taken()[0]).substr(1, 3), "PNG");

  struct Game : Component {
    // Taking the press during the update keeps it from the screenshots, so the count stays at 2.
    void OnUpdate() override { Slot<Input>().TakeKeyPress(Key::S); }
  };
  Scene().Add<Game>();
  PressKey(Key::S);
  EXPECT_EQ(captures_, 2);

  Slot<Screenshots>().Install(nullptr);
  // Removes the game that takes the key. Otherwise the next press would not get as far as the
  // missing screen.
  UnloadScene();
  PressKey(Key::S);
  EXPECT_EQ(captures_, 2);
  EXPECT_FALSE(Slot<Screenshots>().Save(Slot<DataFolder>().Path() / "lost.png"));
  EXPECT_TRUE(Logged("There is no screen to take a picture of"));
}

TEST_F(ScreenshotsTest, AFullDiskIsLoggedAndLeavesNoFile) {
  Slot<Files>().Intercept(FullDisk());
  EXPECT_FALSE(Slot<Screenshots>().SaveNew());
  // Lifts the fault before the folder is listed, so that the listing itself isn't disturbed by it.
  Slot<Files>().Intercept({});
  EXPECT_THAT(Taken(), IsEmpty());
  EXPECT_TRUE(Logged("was not written"));
}

}  // namespace
}  // namespace zen
