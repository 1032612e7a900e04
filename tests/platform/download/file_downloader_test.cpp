/*
 * Checks a downloader that keeps files on disk under names made from their URLs and runs few
 * transfers at once. Requests go to a fake server whose answers are set beforehand, and its
 * request list shows whether a transfer took place or the file came from the cache, an older name
 * or a shipped copy. Pictures add a second cache in memory on top of the files.
 */
#include "platform/download/file_downloader.h"

#include "engine/system/resources.h"
#include "engine/system/web_requests.h"
#include "platform/download/gzip.h"
#include "support/engine/disk_faults.h"
#include "support/engine/fake_server.h"
#include "support/platform/platform_test.h"

namespace zen {
namespace {

using namespace std::string_literals;

// The s suffix is needed because the bytes include zeros, at which a plain character pointer would
// end. Unpacked it gives "hello", five characters.
const std::string kPackedHello =
    "\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03\xcb\x48\xcd\xc9\xc9\x07\x00\x86\xa6\x10\x36\x05\x00\x00\x00"s;

// Gives the tests a server and shortcuts to the shared downloader. Download returns the content so
// that a test can tell a failed transfer, which has no value, from an empty file.
struct FileDownloaderTest : PlatformTest {
  static FileDownloader& Downloader() { return FileDownloader::Instance(); }

  template <class T>
  static T Finish(Task<T> task) {
    // The short run lets the transfer and the steps after it finish before the result is read.
    RunFor(0.2s);
    return task.Result();
  }

  /// The content of the file that the downloader gives for a path of the server.
  std::optional<std::string> Download(std::string_view path) {
    const auto file = Finish(Downloader().DownloadFile(server.Address(path)));
    return file ? std::optional(Slot<Files>().Read(*file)) : std::nullopt;
  }

  FakeServer server;
};

TEST_F(FileDownloaderTest, AFileIsNamedByItsHashAndThePathsExtension) {
  EXPECT_EQ(FileDownloader::ComputeSHA256("abc"), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
  // The hash covers the whole URL with its query, but the extension comes from the last part of
  // the path. The dot in v=2.1, the dots of the host and the ".." parts therefore add none.
  const std::pair<std::string, std::string> cases[] = {{"http://a.test/pic.png?v=2.1", ".png"},
                                                       {"http://a.test/pic", ""},
                                                       {"http://a.test", ""},
                                                       {"http://a.test/x.y/../../..", ""}};
  for (const auto& [url, extension] : cases) {
    EXPECT_EQ(Downloader().LocalFilenameForUrl(url),
              DataPath() / "FileDownloader" / (FileDownloader::ComputeSHA256(url) + extension));
  }
}

TEST_F(FileDownloaderTest, AFileIsTransferredOnceUnlessItIsDeleted) {
  server.Always("/a.txt", {.body = "content"});
  std::vector<float> firstProgress, secondProgress;
  const std::string url = server.Address("/a.txt");
  const auto first = Downloader().DownloadFile(url, [&](float part) { firstProgress.push_back(part); });
  // The first transfer is still open, so this call joins it and gets the same file. Its own
  // progress callback is never called.
  const auto second = Finish(Downloader().DownloadFile(url, [&](float part) { secondProgress.push_back(part); }));
  EXPECT_EQ(first.Result(), second);
  EXPECT_THAT(firstProgress, testing::ElementsAre(0, 1));
  EXPECT_TRUE(secondProgress.empty());
  EXPECT_EQ(Download("/a.txt"), "content");
  EXPECT_EQ(server.Requests().size(), 1u);

  // The file is removed behind the downloader's back. It must look at the disk again and not rely
  // on having loaded the URL before.
  Slot<Files>().Remove(second.value());
  EXPECT_EQ(Download("/a.txt"), "content");
  EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(FileDownloaderTest, TheFourthTransferWaitsForOneOfThree) {
  server.Always("/slow", ServerAnswer::Never());
  server.Always("/fourth", {.body = "4"});
  // The queries make these three different URLs; equal ones would share a single transfer and
  // leave room for the fourth.
  for (const char* path : {"/slow?1", "/slow?2", "/slow?3"}) Downloader().DownloadFile(server.Address(path));
  const auto fourth = Downloader().DownloadFile(server.Address("/fourth"));
  // The slow answers don't come until Release, so frames must not wait for them. The test polls in
  // real time instead.
  Slot<WebRequests>().WaitForAnswers(0ms);
  ASSERT_TRUE(RunInRealTimeUntil([&] { return server.Requests("/slow").size() == 3; }));
  RunFor(1s);
  // The fourth request hasn't even reached the server: it is queued, not merely slow.
  EXPECT_TRUE(server.Requests("/fourth").empty());

  server.Release();
  ASSERT_TRUE(RunInRealTimeUntil([&] { return fourth.IsDone(); }));
  EXPECT_TRUE(fourth.Result());
}

TEST_F(FileDownloaderTest, AFailureLeavesNothingInTheCacheAndTheNextRequestTriesAgain) {
  server.Always("/a.gz", {.body = kPackedHello});
  // The bad answers are a refusal, a lost connection, content that isn't gzip and a packed file
  // that lacks its last three bytes. The last one arrives with a good status, so only unpacking
  // can reveal it.
  for (const ServerAnswer& bad : {ServerAnswer{.status = 404}, ServerAnswer::Dropped(), ServerAnswer::Garbage(),
                                  ServerAnswer{.body = kPackedHello.substr(0, kPackedHello.size() - 3)}}) {
    server.Once("/a.gz", bad);
    EXPECT_EQ(Download("/a.gz"), std::nullopt);
  }
  Slot<Files>().Intercept(FullDisk());
  EXPECT_EQ(Download("/a.gz"), std::nullopt);
  // Neither the bad answers nor the full disk may leave a partial file, since the next request
  // would take it for a finished one.
  EXPECT_TRUE(Slot<Files>().List(Downloader().DownloadPath()).empty());

  Slot<Files>().Intercept({});
  EXPECT_EQ(Download("/a.gz"), "hello");
}

TEST_F(FileDownloaderTest, OlderNamesAndShippedCopiesNeedNoTransfer) {
  Slot<Resources>().Override("shipped.txt", "shipped");
  Slot<Resources>().OverrideJson(
      "FileDownloader", PrintJson({{"predownloaded", {{server.Address("/c.txt"), "resources://shipped.txt"}}}}));
  const FilePath folder = Downloader().DownloadPath();
  // Nothing has been downloaded yet, so the folder has to be made before files are planted in it.
  Slot<Files>().MakeFolder(folder);
  // The older name replaces the signs of the URL with underscores and then adds the extension once
  // more.
  EXPECT_EQ(Downloader().LegacyPath("http://a.test/b.png"), folder / "http___a_test_b_png.png");
  Slot<Files>().Write(Downloader().LegacyPath(server.Address("/a.txt")), "legacy");
  // This is the hash without the .txt that a new download would add; it must be found as well.
  Slot<Files>().Write(folder / FileDownloader::ComputeSHA256(server.Address("/b.txt")), "bare");

  EXPECT_EQ(Download("/a.txt"), "legacy");
  EXPECT_EQ(Download("/b.txt"), "bare");
  EXPECT_EQ(Download("/c.txt"), "shipped");
  // Two files were planted and three URLs asked for, so one file has been added and the older ones
  // have not been doubled.
  EXPECT_EQ(Slot<Files>().List(folder).size(), 3u);
  EXPECT_TRUE(server.Requests().empty());
  // Only the URLs that the settings map are served from the shipped resources.
  EXPECT_EQ(Finish(Downloader().DownloadFile("resources://shipped.txt")), std::nullopt);
}

TEST_F(FileDownloaderTest, PicturesAreSharedAndWhatIsNoPictureIsForgotten) {
  server.Always("/good.png", {.body = Bitmap({3, 2}).EncodePng()});
  server.Always("/bad.png", ServerAnswer::Garbage());
  const std::string good = server.Address("/good.png"), bad = server.Address("/bad.png");
  const auto sprite = Downloader().DownloadSprite(good);
  const auto picture = Finish(Downloader().DownloadTexture(good));
  EXPECT_EQ(picture.value().Size(), Vec2(3, 2));
  // The sprite and the texture were asked for while one transfer was open, and they share one
  // picture.
  EXPECT_EQ(sprite.Result().value().picture, picture);
  EXPECT_TRUE(Downloader().RemoveFromCache(good));
  // Removal drops the picture from memory. The new one is ready without running a frame, because
  // no transfer has to be waited for.
  EXPECT_NE(Downloader().DownloadTexture(good).Result().value(), picture);

  EXPECT_EQ(Finish(Downloader().DownloadTexture(bad)), std::nullopt);
  // Content that can't be decoded is not kept, so there is nothing to remove.
  EXPECT_FALSE(Downloader().RemoveFromCache(bad));
}

TEST(GzipTest, JoinedFilesAreUnpackedUpToTheLimit) {
  // The limit applies to the joined output: twice five characters just fit into 10, while five are
  // too many for 4.
  EXPECT_EQ(Gunzip(kPackedHello + kPackedHello, 10), "hellohello");
  EXPECT_THROW(Gunzip(kPackedHello, 4), std::runtime_error);
}

}  // namespace
}  // namespace zen
