/*
 * Wraps one POSIX descriptor and passes an explicit offset to each read and write, so calls share
 * no file position. Opening, reading, writing and syncing first announce their step to `files_`,
 * which can throw in place of the system call. Interrupted reads and writes are repeated and
 * partial ones continued; an error that is reported goes through Fail, which pairs it with the
 * step and the path.
 */
#include "engine/system/random_access_file.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zen {
namespace {

int OpenFlags(FileAccess access) {
  if (access == FileAccess::Read) return O_RDONLY;
  return access == FileAccess::ReadWrite ? O_RDWR : O_RDWR | O_CREAT | O_TRUNC;
}

}  // namespace

RandomAccessFile::RandomAccessFile(const Files& files, FilePath path, FileAccess access)
    : files_(files), path_(std::move(path)) {
  files_.BeginStep(FileStep::Open, path_);
  // Without O_NONBLOCK, a pipe in the place of the file would hang the app.
  descriptor_ = open(path_.c_str(), OpenFlags(access) | O_CLOEXEC | O_NONBLOCK, S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);
  if (descriptor_ < 0) Fail(FileStep::Open, errno);
}

RandomAccessFile::~RandomAccessFile() { close(descriptor_); }

std::int64_t RandomAccessFile::Size() const {
  struct stat status{};
  if (fstat(descriptor_, &status) != 0) Fail(FileStep::Read, errno);
  // A directory can be opened for reading and has a size of its own, so it is turned away here.
  if (S_ISDIR(status.st_mode)) Fail(FileStep::Read, EISDIR);
  return status.st_size;
}

std::string RandomAccessFile::Read(std::int64_t offset, std::int64_t count) const {
  files_.BeginStep(FileStep::Read, path_);
  // Subtracting avoids the overflow that `offset + count` could have. With 100 bytes, offset 90
  // and count 20, 20 > 10 fails; at offset 120 even a count of 0 fails, since 0 > -20.
  if (offset < 0 || count < 0 || count > Size() - offset) Fail(FileStep::Read, ENODATA);
  std::string bytes(count, '\0');
  for (std::int64_t done = 0; done < count;) {
    const ssize_t got = pread(descriptor_, bytes.data() + done, count - done, offset + done);
    if (got < 0 && errno == EINTR) continue;
    // Zero bytes mean that the file has shrunk since its size was checked.
    if (got <= 0) Fail(FileStep::Read, got == 0 ? ENODATA : errno);
    done += got;
  }
  return bytes;
}

void RandomAccessFile::Write(std::int64_t offset, std::string_view bytes) {
  try {
    files_.BeginStep(FileStep::Write, path_);
  } catch (const FileError&) {
    // A refused step still leaves half of the bytes in the file, 4 of 9 for example, as a write
    // cut short would.
    WriteAll(offset, bytes.substr(0, bytes.size() / 2));
    throw;
  }
  WriteAll(offset, bytes);
}

void RandomAccessFile::Sync() {
  files_.BeginStep(FileStep::Sync, path_);
  if (fdatasync(descriptor_) != 0) Fail(FileStep::Sync, errno);
}

bool RandomAccessFile::TryLock() {
  if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return true;
  // Only a lock held elsewhere gives false. The lock belongs to this opening of the file, so a
  // second object in the same process is refused too.
  if (errno != EWOULDBLOCK) Fail(FileStep::Open, errno);
  return false;
}

void RandomAccessFile::WriteAll(std::int64_t offset, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = pwrite(descriptor_, bytes.data(), bytes.size(), offset);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) Fail(FileStep::Write, put == 0 ? ENOSPC : errno);
    bytes.remove_prefix(put);
    offset += put;
  }
}

void RandomAccessFile::Fail(FileStep step, int errorNumber) const {
  throw FileError(step, path_, {errorNumber, std::generic_category()});
}

}  // namespace zen
