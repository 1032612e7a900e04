/*
 * Exercises file access, the data folder's lock and the lookup of resources on a real temporary
 * folder. Faults are set with Intercept on one Files object, so another one over the same paths
 * can still read what truly lies on the disk. The resource tests layer overrides, providers and
 * files under the same names and check which of them answers.
 */
#include "engine/system/files.h"

#include <gmock/gmock.h>

#include "engine/system/data_folder.h"
#include "engine/system/random_access_file.h"
#include "engine/system/resources.h"
#include "support/engine/disk_faults.h"
#include "support/engine/temporary_folder.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The order of the members matters: each path is built from the one declared above it.
struct FilesTest : testing::Test {
  Runtime runtime;
  TemporaryFolder temporary;
  FilePath folder = temporary.Path();
  FilePath file = folder / "save";
  Files files;
};

TEST_F(FilesTest, ReplaceKeepsTheOldContentWhicheverStepFails) {
  files.Write(file, "old content");
  int failures = 0;
  // Each round lets the disk take one more step before it fails. A new Files begins every round
  // with a fresh allowance, and the break leaves `failures` at the first allowance that was
  // enough.
  for (;; ++failures) {
    Files failing;
    failing.Intercept(DiskThatStopsAfter(failures));
    try {
      failing.Replace(file, "new");
      break;
    } catch (const FileError&) {
      EXPECT_EQ(files.Read(file), "old content");
      // The list also proves that no half-made helper file stays behind.
      EXPECT_THAT(files.List(folder), ElementsAre(file));
    }
  }
  // Allowances of 0 to 3 fail and 4 succeeds, so this number changes whenever Replace gains or
  // loses a step.
  EXPECT_EQ(failures, 4);
  EXPECT_EQ(files.Read(file), "new");
}

TEST_F(FilesTest, AFullDiskTearsAPlainWriteAndSaysWhy) {
  files.Intercept(FullDisk());
  EXPECT_THAT([&] { files.Write(file, "abcdef"); }, ThrowsMessage<FileError>(HasSubstr("save\": No space left")));
  // Three of the six bytes landed: unlike Replace, a plain write does not protect what was there.
  EXPECT_EQ(files.Read(file), "abc");
}

TEST_F(FilesTest, FoldersAreMadeListedAndRemoved) {
  files.MakeFolder(folder / "a/b");
  // The explicit length keeps the zero byte, at which a plain C string would end.
  files.Write(folder / "a/z", std::string("\0x", 2));
  files.Copy(folder / "a/z", folder / "a/c");
  EXPECT_THAT(files.List(folder / "a"), ElementsAre(folder / "a/b", folder / "a/c", folder / "a/z"));
  EXPECT_EQ(files.Read(folder / "a/c"), std::string("\0x", 2));
  EXPECT_THROW(files.Read(folder / "a"), FileError);

  files.Remove(folder / "a");
  // Removing what is already gone is no error.
  files.Remove(folder / "a");
  EXPECT_TRUE(files.List(folder / "a").empty());
  EXPECT_THROW(files.Read(folder / "a/c"), FileError);
}

TEST_F(FilesTest, RandomAccessRefusesRangesOutsideTheFile) {
  RandomAccessFile open(files, file, FileAccess::Create);
  open.Write(4, "tail");
  open.Write(0, "head");
  // The tail was written first and the head filled the gap, so the file holds "headtail".
  EXPECT_EQ(open.Read(2, 4), "adta");
  constexpr auto kHuge = std::numeric_limits<std::int64_t>::max();
  // The file has 8 bytes and 5 + 4 passes its end by one. With kHuge the sum of offset and count
  // would overflow, so it cannot simply be compared with the size.
  for (auto [offset, count] : {std::pair<std::int64_t, std::int64_t>{5, 4}, {-1, 2}, {0, -1}, {1, kHuge}, {kHuge, 1}}) {
    EXPECT_THROW(open.Read(offset, count), FileError) << offset << " " << count;
  }
}

TEST_F(FilesTest, OneRunHoldsTheDataFolderAtATime) {
  // Optional, so that the test can end the first hold while the second object lives on.
  std::optional<DataFolder> first(std::in_place);
  first->Open(folder / "deep/data");
  DataFolder second;
  EXPECT_THAT([&] { second.Open(folder / "deep/data"); }, ThrowsMessage<std::runtime_error>(HasSubstr("in use")));
  first.reset();
  second.Open(folder / "deep/data");
  EXPECT_EQ(second.Path(), folder / "deep/data");
}

TEST_F(FilesTest, AnUnusableDataFolderIsNamed) {
  files.Write(file, "");
  // A file in the folder's place, a path below a file, and no path at all.
  for (const FilePath& path : {file, file / "below", FilePath()}) {
    EXPECT_THAT([&] { DataFolder().Open(path); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Cannot use the data folder \"" + path.string())));
  }
}

TEST_F(FilesTest, ResourcesStayInsideTheirRoot) {
  files.MakeFolder(folder / "assets/art");
  files.Write(folder / "assets/art/a..b.json", "art");
  // Lies just outside the root, so "../save" names a real file and an empty answer means refusal,
  // not absence.
  files.Write(file, "secret");
  const Resources resources(folder / "assets");
  EXPECT_EQ(resources.ReadJson("art/a..b"), "art");
  // The last name continues after a zero byte; cut off there, it would match the real file.
  for (const std::string& name : {std::string("../save"), std::string("art/../../save"), file.string(), std::string(),
                                  std::string("art"), std::string("art/a..b.json\0x", 15)}) {
    EXPECT_EQ(resources.Read(name), std::nullopt) << name;
  }
  EXPECT_TRUE(resources.List("..").empty());
}

TEST_F(FilesTest, AnOverrideComesBeforeAProviderAndAProviderBeforeAFile) {
  files.MakeFolder(folder / "levels");
  for (const char* name : {"1", "2", "3"}) files.Write(folder / "levels" / name, "file");
  Resources resources(folder);
  resources.Provide("levels/", [](std::string_view rest) {
    return rest == "3" ? std::nullopt : std::optional("provided " + std::string(rest));
  });
  // An override without content hides the name, although both the provider and the folder have it.
  resources.Override("levels/1", std::nullopt);
  EXPECT_THROW(resources.Require("levels/1"), std::runtime_error);
  EXPECT_EQ(resources.Read("levels/2"), "provided 2");
  EXPECT_EQ(resources.Read("levels/3"), "file");
}

TEST_F(FilesTest, AFolderListsTheOverridesOfItsFiles) {
  files.MakeFolder(folder / "levels/deeper");
  for (const char* name : {"1", "3"}) files.Write(folder / "levels" / name, "file");
  Resources resources(folder);
  resources.Override("levels/2", "put in");
  resources.Override("levels/3", std::nullopt);
  resources.Override("levels/deeper/4", "not directly inside");
  resources.Override("levelsmore/5", "another folder");
  // "2" exists only as an override and "3" is hidden by one. The other two overrides add nothing:
  // one lies a level deeper, the other merely shares the first letters of the folder's name.
  EXPECT_EQ(resources.List("levels"), (std::vector<std::string>{"1", "2", "deeper"}));
}

}  // namespace
}  // namespace zen
