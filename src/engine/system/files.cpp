/*
 * Does the app's disk work through std::filesystem and RandomAccessFile, and turns a failed step
 * into a FileError that names the step and the path. Steps run through Perform call BeginStep
 * first: that settles writes still under way to the path and then lets the interceptor fail the
 * step before the disk is touched. Bigger operations are built from smaller ones, so Replace is a
 * Write to a sibling and a Rename, and Copy is a Read and a Replace.
 */
#include "engine/system/files.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/system/random_access_file.h"

namespace zen {
namespace {

namespace fs = std::filesystem;

std::string_view Verb(FileStep step) {
  switch (step) {
    case FileStep::Open:
      return "open";
    case FileStep::Read:
      return "read";
    case FileStep::Write:
      return "write";
    case FileStep::Sync:
      return "flush";
    case FileStep::Rename:
      return "rename a file to";
    case FileStep::Remove:
      return "remove";
    case FileStep::MakeFolder:
      return "make the folder";
  }
  return "use";
}

/// Runs a step of the standard library, which reports through an error code.
void Perform(const Files& files, FileStep step, const FilePath& path, const auto& action) {
  files.BeginStep(step, path);
  std::error_code error;
  action(error);
  if (error) throw FileError(step, path, error);
}

}  // namespace

FileError::FileError(FileStep step, const FilePath& path, std::error_code reason)
    : std::system_error(reason, fmt::format("Cannot {} \"{}\"", Verb(step), path.string())) {}

bool IsConfinedName(std::string_view name) {
  // The system ends a path at a NUL, so the name checked here and the one opened would differ.
  if (name.empty() || name.find('\0') != std::string_view::npos) return false;
  const FilePath path(name);
  // Whole segments are compared: "a..b" passes, while "a/../b" is refused although it would stay
  // inside.
  return !path.has_root_path() && std::none_of(path.begin(), path.end(), [](auto& part) { return part == ".."; });
}

bool Files::Exists(const FilePath& file) const {
  Settle(file);
  std::error_code ignored;
  return fs::is_regular_file(file, ignored);
}

bool Files::FolderExists(const FilePath& folder) const {
  Settle(folder);
  std::error_code ignored;
  return fs::is_directory(folder, ignored);
}

std::string Files::Read(const FilePath& file) const {
  const RandomAccessFile source(*this, file, FileAccess::Read);
  return source.Read(0, source.Size());
}

std::vector<FilePath> Files::List(const FilePath& folder) const {
  std::vector<FilePath> entries;
  if (!FolderExists(folder)) return entries;
  Perform(*this, FileStep::Read, folder, [&](std::error_code& error) {
    // A failed increment ends the loop with the error set, and Perform then throws, so no partial
    // list is returned.
    for (fs::directory_iterator entry(folder, error); !error && entry != end(entry); entry.increment(error)) {
      entries.push_back(entry->path());
    }
  });
  std::ranges::sort(entries);
  return entries;
}

DiskSpace Files::Space(const FilePath& folder) const {
  std::error_code error;
  const fs::space_info space = fs::space(folder, error);
  return error ? DiskSpace{} : DiskSpace{space.capacity, space.available};
}

void Files::Write(const FilePath& file, std::string_view bytes) const {
  RandomAccessFile target(*this, file, FileAccess::Create);
  target.Write(0, bytes);
  target.Sync();
}

void Files::Replace(const FilePath& file, std::string_view bytes, std::string_view siblingSuffix) const {
  // `+=` appends without a separator: "a.json" becomes "a.json.new" in the same folder, where a
  // rename need not copy.
  const FilePath sibling = FilePath(file) += siblingSuffix;
  try {
    // A folder of that name, left by a damaged disk or by hand, would refuse every write.
    if (FolderExists(sibling)) Remove(sibling);
    Write(sibling, bytes);
    Rename(sibling, file);
  } catch (const FileError&) {
    // Remove could throw a FileError of its own and hide the one being passed on.
    std::error_code ignored;
    fs::remove(sibling, ignored);
    throw;
  }
}

void Files::Copy(const FilePath& from, const FilePath& to) const { Replace(to, Read(from)); }

void Files::Rename(const FilePath& from, const FilePath& to) const {
  // A rename cannot put a file over a folder. The inner Rename finds that its source is a folder,
  // so it does not enter this branch again.
  if (Exists(from) && FolderExists(to)) {
    const FilePath aside = FilePath(to) += ".damaged";
    Remove(aside);
    Rename(to, aside);
  }
  Perform(*this, FileStep::Rename, to, [&](std::error_code& error) { fs::rename(from, to, error); });
}

void Files::Remove(const FilePath& path) const {
  Perform(*this, FileStep::Remove, path, [&](std::error_code& error) { fs::remove_all(path, error); });
}

void Files::MakeFolder(const FilePath& folder) const {
  if (FolderExists(folder)) return;
  Perform(*this, FileStep::MakeFolder, folder, [&](std::error_code& error) { fs::create_directories(folder, error); });
}

void Files::Intercept(Interceptor interceptor) {
  // What was asked of the disk before meets the disk as it was: every file lies under the root.
  Settle(FilePath("/"));
  // Copies taken earlier keep the Interception they hold; an empty function turns interception off
  // here.
  interception_ = interceptor ? std::make_shared<Interception>() : nullptr;
  if (interception_) interception_->interceptor = std::move(interceptor);
}

void Files::BeginStep(FileStep step, const FilePath& path) const {
  Settle(path);
  if (!interception_) return;
  std::error_code error;
  {
    // The mutex is not recursive: an interceptor must not begin a step on the same Files.
    const std::scoped_lock lock(interception_->mutex);
    error = interception_->interceptor(step, path);
  }
  if (error) throw FileError(step, path, error);
}

Files Files::Detached() const {
  Files detached = *this;
  detached.settler_ = nullptr;
  return detached;
}

}  // namespace zen
