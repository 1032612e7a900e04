#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/system/files.h"

namespace zen {

enum class FileAccess {
  Read,
  ReadWrite,  ///< The file must exist.
  Create,     ///< For reading and writing, made anew or emptied.
};

/// An open file, read and written at any offset and without a buffer. Whatever fails throws a FileError.
class RandomAccessFile {
 public:
  RandomAccessFile(const Files& files, FilePath path, FileAccess access);
  ~RandomAccessFile();
  RandomAccessFile(const RandomAccessFile&) = delete;
  RandomAccessFile& operator=(const RandomAccessFile&) = delete;

  std::int64_t Size() const;
  /// Exactly `count` bytes. A range that is not inside the file fails before anything is allocated.
  std::string Read(std::int64_t offset, std::int64_t count) const;
  /// Grows the file as needed. What is written survives the death of the process.
  void Write(std::int64_t offset, std::string_view bytes);
  /// Waits until what was written would survive a loss of power too.
  void Sync();
  /// Takes the file's exclusive lock until it is closed; false when somebody else holds it.
  bool TryLock();

 private:
  void WriteAll(std::int64_t offset, std::string_view bytes);
  [[noreturn]] void Fail(FileStep step, int errorNumber) const;

  const Files& files_;
  FilePath path_;
  int descriptor_ = -1;
};

}  // namespace zen
