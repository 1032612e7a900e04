#include "engine/system/file_writer.h"

#include <gmock/gmock.h>

#include "engine/core/frame_loop.h"
#include "support/engine/disk_faults.h"
#include "support/engine/engine_test.h"

namespace zen {
namespace {

using testing::ElementsAre;

class FileWriterTest : public EngineTest {
 protected:
  /// Writes `bytes` as two steps, so that a reader of the file between them would see it torn.
  void Write(const FilePath& at, std::string bytes) {
    Slot<FileWriter>().Write(
        at,
        [at, bytes](const Files& disk) {
          disk.Write(at, bytes.substr(0, 1));
          disk.Write(at, bytes);
        },
        [this, bytes](const std::exception_ptr& error) { told_.push_back(error ? "refused " + bytes : bytes); });
  }

  /// What lies on the disk, as another program would see it.
  static std::string OnDisk(const FilePath& at) {
    Files unsettled = Slot<Files>().Detached();
    return unsettled.Exists(at) ? unsettled.Read(at) : "";
  }

  TemporaryFolder folder_;
  FilePath file_ = folder_.Path() / "save";
  std::vector<std::string> told_;
};

TEST_F(FileWriterTest, WritesLandAfterTheFrameInTheirOrderAndTheLastOfAFileWins) {
  Write(file_, "first");
  Write(folder_.Path() / "other", "other");
  Write(file_, "second");
  EXPECT_EQ(OnDisk(file_), "");
  RunFrames(2);
  EXPECT_EQ(OnDisk(file_), "second");
  EXPECT_EQ(OnDisk(folder_.Path() / "other"), "other");
  // The first was made pointless by the second before it began, and is told with it.
  EXPECT_THAT(told_, ElementsAre("other", "first", "second"));
  EXPECT_EQ(Slot<FileWriter>().CountPending(), 0u);
}

TEST_F(FileWriterTest, WhatTouchesAFileOrItsFolderWaitsForItsWrites) {
  Write(file_, "written");
  EXPECT_EQ(Slot<Files>().Read(file_), "written");
  Write(file_, "again");
  EXPECT_THAT(Slot<Files>().List(folder_.Path()), ElementsAre(file_));
  EXPECT_EQ(OnDisk(file_), "again");
  // Under way on its job, too.
  Write(file_, "on a job");
  Slot<FrameLoop>().FrameEnded.Raise();
  Slot<Files>().Remove(folder_.Path());
  EXPECT_FALSE(Slot<Files>().FolderExists(folder_.Path()));
  EXPECT_THAT(told_, ElementsAre("written", "again", "on a job"));
}

TEST_F(FileWriterTest, ARefusalReachesTheMainThreadAndTheNextWriteGoesThrough) {
  Slot<Files>().Intercept(FullDisk());
  Write(file_, "refused");
  RunFrames(2);
  EXPECT_THAT(told_, ElementsAre("refused refused"));
  // What a write made pointless is told the later one's refusal: it is not on the disk either.
  told_.clear();
  Write(file_, "pointless");
  Write(file_, "refused too");
  RunFrames(2);
  EXPECT_THAT(told_, ElementsAre("refused pointless", "refused refused too"));
  Slot<Files>().Intercept({});
  Write(file_, "taken");
  RunFrames(2);
  EXPECT_EQ(OnDisk(file_), "taken");
}

TEST_F(FileWriterTest, InTheBackgroundAndAtTheEndWritesLandAtOnce) {
  Slot<FrameLoop>().SetPaused(true);
  Write(file_, "paused");
  EXPECT_EQ(OnDisk(file_), "paused");
  Slot<FrameLoop>().SetPaused(false);
  // Going to the background waits for what was asked before.
  Write(file_, "before the pause");
  PauseFor(1s);
  EXPECT_EQ(OnDisk(file_), "before the pause");
  Write(file_, "before the end");
  Restart();
  EXPECT_EQ(OnDisk(file_), "before the end");
}

}  // namespace
}  // namespace zen
