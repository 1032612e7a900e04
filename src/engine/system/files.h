#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace zen {

using FilePath = std::filesystem::path;

/// The single steps that file operations are made of.
enum class FileStep { Open, Read, Write, Sync, Rename, Remove, MakeFolder };

/// Says which step failed on which path, and why.
class FileError : public std::system_error {
 public:
  FileError(FileStep step, const FilePath& path, std::error_code reason);
};

struct DiskSpace {
  std::uint64_t total = 0, available = 0;
};

/// Whether a name, joined to a folder, stays inside it: not empty, not absolute, with no ".." segment and no NUL.
bool IsConfinedName(std::string_view name);

/// The way to the disk for everything the app keeps: `Slot<Files>()`. Whatever fails throws a FileError.
class Files {
 public:
  /// Asked before each step; an error that it returns makes the step fail.
  using Interceptor = std::function<std::error_code(FileStep, const FilePath&)>;

  bool Exists(const FilePath& file) const;
  bool FolderExists(const FilePath& folder) const;
  std::string Read(const FilePath& file) const;
  /// The files and folders directly inside, sorted. A missing folder is empty.
  std::vector<FilePath> List(const FilePath& folder) const;
  /// In bytes; zeros when it cannot be measured.
  DiskSpace Space(const FilePath& folder) const;

  /// Creates or truncates the file, and returns once the bytes are on the disk. A failure can leave it half written.
  void Write(const FilePath& file, std::string_view bytes) const;
  /// Writes a sibling, named by appending `siblingSuffix`, and renames it into place: whatever happens, the file holds
  /// its old content or its new. A sibling that could not be finished is removed, so it holds no space.
  void Replace(const FilePath& file, std::string_view bytes, std::string_view siblingSuffix = ".new") const;
  /// Replaces `to` as Replace does.
  void Copy(const FilePath& from, const FilePath& to) const;
  /// Replaces `to` in one step. A folder that stands where a file must go is first moved to its name with ".damaged"
  /// after it, in place of an older one there.
  void Rename(const FilePath& from, const FilePath& to) const;
  /// Removes a file, or a folder with all that is in it. A missing one is no error.
  void Remove(const FilePath& path) const;
  /// Makes the folder and its missing parents.
  void MakeFolder(const FilePath& folder) const;

  /// For tests of failing disks. A Write step that is failed stores the first half of its bytes, as a full disk may.
  /// Writes asked for before it land first. Copies share it, and it is asked by one thread at a time.
  void Intercept(Interceptor interceptor);
  /// Puts a step before the interceptor. Code that reaches the disk through a library calls this first.
  void BeginStep(FileStep step, const FilePath& path) const;

  /// Asked with each path before anything touches it, so that writes still under way to it, or to files under it or
  /// beside it, land first. See `FileWriter`.
  using Settler = std::function<void(const FilePath&)>;
  void SetSettler(Settler settler) { settler_ = std::move(settler); }
  /// The same disk and interceptor for a job's thread, which leaves settling to the main thread.
  Files Detached() const;

 private:
  struct Interception {
    std::mutex mutex;
    Interceptor interceptor;
  };

  void Settle(const FilePath& path) const {
    if (settler_) settler_(path);
  }

  std::shared_ptr<Interception> interception_;
  Settler settler_;
};

}  // namespace zen
