/*
 * Tests a queue of byte strings kept in one file, whose data area is used as a ring and grows when
 * an element does not fit. The tests compare the queue with an in-memory model, break off or
 * refuse its file steps, and damage its bytes. Reopen shows what really reached the disk, since
 * the new queue knows nothing but the file.
 */
#include "platform/analytics/binary_queue.h"

#include <deque>
#include <random>
#include <string>

#include "platform/analytics/binary_io.h"
#include "support/engine/disk_faults.h"
#include "support/engine/engine_test.h"
#include "support/engine/temporary_folder.h"

namespace zen {
namespace {

using Elements = std::deque<std::string>;

class BinaryQueueTest : public EngineTest {
 protected:
  BinaryQueueTest() { Reopen(); }
  ~BinaryQueueTest() override { queue_.reset(); }

  // emplace destroys the old queue before it makes the new one, so two never have the file open.
  void Reopen() { queue_.emplace(path_).Initialize(); }
  std::string FileBytes() const { return Slot<Files>().Read(path_); }

  Elements Stored() {
    Elements elements;
    queue_->ForEach([&](std::string_view element) { elements.emplace_back(element); });
    return elements;
  }

  /// Leaves one element at the end of the ring and one at its start.
  Elements MakeRinged() {
    const Elements kept{std::string(50'000, 'b'), std::string(20'000, 'c')};
    // Each element takes 4 more bytes for its length. The first two end at 100044 + 4 = 100048,
    // which leaves 2392 bytes at the end, so the third goes to the space that the first gave up.
    queue_->Add(std::string(50'000, 'a'));
    queue_->Add(kept[0]);
    queue_->Dequeue(1);
    queue_->Add(kept[1]);
    EXPECT_TRUE(queue_->Ringed());
    return kept;
  }

  // Must stay before path_, which is built from it.
  TemporaryFolder folder_;
  FilePath path_ = folder_.Path() / "queue";
  std::optional<BinaryQueue> queue_;
};

TEST_F(BinaryQueueTest, LaysOutItsFile) {
  const auto header = [](std::array<std::int64_t, 5> fields) { return BinaryWriter().Write(fields).Bytes(); };
  // Five fields of 8 bytes make the 40 that the offsets start from. Adding "abc" takes 4 + 3 bytes
  // and moves two of them to 47.
  EXPECT_EQ(FileBytes(), header({102400, 40, 40, 40, 0}) + std::string(102400, '\0'));

  queue_->Add("abc");
  EXPECT_EQ(FileBytes().substr(0, 47), header({102400, 40, 47, 47, 1}) + std::string("\3\0\0\0abc", 7));

  // With its length this would fill the 102400 bytes exactly, so the data area doubles instead:
  // 204800 + 40.
  queue_->Add(std::string(102400 - 7 - 4, 'x'));
  EXPECT_EQ(FileBytes().size(), 204840) << "the ring is never filled to its last byte";
}

TEST_F(BinaryQueueTest, AgreesWithAPlainQueue) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    queue_->Delete();
    Reopen();
    std::mt19937 random(seed);
    Elements model;
    int timesRinged = 0;
    for (int step = 0; step < 4000; ++step) {
      const bool huge = step == 3900;
      const auto choice = random() % 100;
      if (huge || choice < 95) {
        model.push_back(std::to_string(step) + std::string(huge ? 3'000'000 : 250 + random() % 450, 'a' + step % 26));
        queue_->Add(model.back());
      } else if (choice < 99) {
        // Four in a hundred steps remove 19 elements on average for seed 1 and 26.5 for seed 6,
        // against 95 added. So the queue grows with the first seeds and stays short with the last.
        const auto count = std::min<std::size_t>(model.size(), random() % (36 + 3 * seed));
        model.erase(model.begin(), model.begin() + count);
        queue_->Dequeue(count);
      } else {
        Reopen();
        ASSERT_TRUE(Stored() == model) << "seed " << seed << ", step " << step;
        ASSERT_EQ(std::filesystem::file_size(path_), queue_->TotalFileSize());
      }
      timesRinged += queue_->Ringed();
    }
    EXPECT_TRUE(Stored() == model);
    // Without this the test could pass and never have used the ring.
    EXPECT_GT(timesRinged, 0);
  }
}

TEST_F(BinaryQueueTest, GrowsAgainWhenUnringingLeavesTooLittleAtTheEnd) {
  Elements model = MakeRinged();
  // Doubled and put back in order, the data would end at 120052 and leave 84788 bytes, too few for
  // the 90004 needed.
  for (const int size : {90'000, 300'000}) queue_->Add(model.emplace_back(size, 'd'));
  Reopen();
  EXPECT_TRUE(Stored() == model);
}

TEST_F(BinaryQueueTest, KeepsItsElementsWhereverTheProcessDies) {
  const Elements before = MakeRinged();
  const std::string fileBefore = FileBytes();
  for (int steps = 0;; ++steps) {
    Slot<Files>().Write(path_, fileBefore);
    Reopen();
    struct Killed {};
    Slot<Files>().Intercept(
        [left = steps](FileStep, const FilePath&) mutable { return left-- > 0 ? std::error_code() : throw Killed(); });
    try {
      // The gap in the ring is 30000 bytes, so this has to grow the file. If it gets through,
      // every earlier point has been tried and the loop is done.
      queue_->Add(std::string(60'000, 'd'));
      EXPECT_GT(steps, 4);
      return Slot<Files>().Intercept({});
    } catch (const Killed&) {
      Slot<Files>().Intercept({});
    }
    Reopen();
    EXPECT_TRUE(Stored() == before) << "killed after " << steps << " steps";
  }
}

TEST_F(BinaryQueueTest, AFileThatCannotBeCreatedLeavesNothingBehind) {
  queue_->Delete();
  queue_.reset();
  for (const auto& disk : {FullDisk(), DiskThatStopsAfter(2)}) {
    Slot<Files>().Intercept(disk);
    EXPECT_THROW(BinaryQueue(path_).Initialize(), FileError);
    Slot<Files>().Intercept({});
    EXPECT_THAT(Slot<Files>().List(folder_.Path()), testing::IsEmpty()) << "a half-written file holds the space";
  }
}

TEST_F(BinaryQueueTest, RefusesToRemoveWhatItDoesNotHold) {
  queue_->Add("one");
  EXPECT_THROW(queue_->Dequeue(2), std::out_of_range);
  EXPECT_THROW(queue_->Dequeue(-1), std::invalid_argument);
  queue_->Dequeue(0);
  EXPECT_EQ(Stored(), Elements{"one"});
}

TEST_F(BinaryQueueTest, ReportsDamageToItsHeaderOrItsLengths) {
  MakeRinged();
  const std::string sound = FileBytes();
  for (const int offset : {0, 8, 16, 24, 32, 40, 50'044}) {
    for (const std::int64_t value : std::array<std::int64_t, 6>{-1, 0, 45, 1 << 30, INT64_MAX, INT64_MIN}) {
      // Offsets up to 32 are header fields; 40 and 50044 are where the lengths of the two elements
      // start.
      Slot<Files>().Write(path_, std::string(sound).replace(offset, 8, BinaryWriter().Write(value).Bytes()));
      // The damage may show on opening or on reading, and either will do.
      EXPECT_THROW((Reopen(), Stored()), DamagedData) << value << " at " << offset;
    }
  }
}

}  // namespace
}  // namespace zen
