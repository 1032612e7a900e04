/*
 * Reads JSON from texts, files and resources, and writes files by way of a temporary. The readers
 * pass a parsed tree to a callback and turn exceptions into log lines, so the caller's value keeps
 * its default. A write puts its bytes into a ".temp" file, then renames or copies that over the
 * target, as a remote value tells. The later form does the same on the file writer's job.
 */
#include "platform/storage/vantor_json.h"

#include "engine/core/runtime.h"
#include "engine/core/text.h"
#include "engine/system/file_writer.h"
#include "engine/system/random_access_file.h"
#include "engine/system/resources.h"
#include "platform/core/logs.h"
#include "platform/core/sdk.h"
#include "platform/remoteconfig/remote_config.h"

namespace zen::Vantor::JSON {
namespace {

using namespace std::string_view_literals;

enum class ByteOrder { Little, Big };

// Joins bytes into units and surrogate pairs into one code point: D83D then DE00 gives 0x10000 +
// (0x3D << 10 | 0x200), which is 1F600. Bytes at the end that do not fill a unit are dropped.
std::string FromWideText(std::string_view bytes, std::size_t unitSize, ByteOrder order) {
  std::u32string codePoints;
  for (; bytes.size() >= unitSize; bytes.remove_prefix(unitSize)) {
    char32_t unit = 0;
    for (std::size_t i = 0; i < unitSize; ++i) {
      // Takes the most significant byte first in either order: FF FE in little-endian gives FEFF.
      // Without the unsigned cast, a byte above 7F could spread its sign over the higher bits.
      unit = unit << 8 | static_cast<unsigned char>(bytes[order == ByteOrder::Big ? i : unitSize - 1 - i]);
    }
    const bool endsPair = unit >> 10 == 0x37 && !codePoints.empty() && codePoints.back() >> 10 == 0x36;
    if (endsPair) {
      codePoints.back() = 0x10000 + ((codePoints.back() & 0x3FF) << 10 | (unit & 0x3FF));
    } else {
      codePoints += unit;
    }
  }
  return EncodeUtf8(codePoints);
}

/// A byte-order mark stays, as UTF-8's, which the parser skips.
std::string AsUtf8(std::string bytes) {
  // The four-byte marks come first, because FF FE alone also begins this one. The sv suffix keeps
  // the zero bytes in the literal; without it the next line's mark would be empty and match every
  // file.
  if (bytes.starts_with("\xFF\xFE\0\0"sv)) return FromWideText(bytes, 4, ByteOrder::Little);
  if (bytes.starts_with("\0\0\xFE\xFF"sv)) return FromWideText(bytes, 4, ByteOrder::Big);
  if (bytes.starts_with("\xFF\xFE")) return FromWideText(bytes, 2, ByteOrder::Little);
  if (bytes.starts_with("\xFE\xFF")) return FromWideText(bytes, 2, ByteOrder::Big);
  return bytes;
}

void Parse(std::string_view text, const detail::Reader& read) {
  // A null never reaches the reader, which is how it leaves the default in place.
  if (const Json json = ParseJson(text); !json.is_null()) read(json);
}

}  // namespace

void detail::ReadText(std::string_view text, const Reader& read) {
  try {
    if (!text.empty()) Parse(text, read);
  } catch (const std::exception& error) {
    Logs::Failure(error, "[VNTSDK] Failed to deserialize json string {}", text);
  }
}

void detail::ReadFile(const FilePath& file, const Reader& read) {
  try {
    if (Slot<Files>().Exists(file)) Parse(AsUtf8(Slot<Files>().Read(file)), read);
  } catch (const std::exception& error) {
    Logs::Failure(error, "[VNTSDK] Failed to deserialize json file \"{}\"", file.string());
  }
}

void detail::ReadEncryptedFile(const FilePath& file, const Reader& read) {
  try {
    if (Slot<Files>().Exists(file)) Parse(JSON::ReadEncryptedFile(file).value_or(""), read);
  } catch (const std::exception& error) {
    Logs::Failure(error, "[VNTSDK] Failed to deserialize encrypted json file \"{}\"", file.string());
  }
}

bool detail::ReadResource(std::string_view name, const Reader& read) {
  try {
    const auto text = Slot<Resources>().ReadJson(name);
    if (!text) return false;
    Parse(*text, read);
  } catch (const std::exception& error) {
    Logs::Failure(error, "[VNTSDK] Failed to deserialize json resource \"{}\"", name);
  }
  // A broken resource was logged above and still counts as found, so the caller does not report it
  // as missing too.
  return true;
}

void detail::ReportMissingResource(std::string_view name) {
  Logs::Error("[VNTSDK] Failed to deserialize json resource \"{}\". Resource does not exist", name);
}

namespace {

void MoveWithOverwrite(const Files& files, const FilePath& source, const FilePath& destination, bool moves) {
  if (moves) {
    // The bytes must reach the disk before the rename does, or a crash could leave the new name on
    // an incomplete file.
    RandomAccessFile(files, source, FileAccess::ReadWrite).Sync();
    files.Rename(source, destination);
  } else {
    files.Copy(source, destination);
  }
}

}  // namespace

// This may be the first read of the remote configuration, and then it loads the saved values.
bool detail::MovesSerializedFiles() { return SDK::RemoteConfig().GetBool("json_move_serialized_files"); }

void detail::WriteFile(const Files& files, const FilePath& file, std::string_view bytes, bool moves) {
  const FilePath temporary = file.string() + ".temp";
  if (file.has_parent_path()) files.MakeFolder(file.parent_path());
  // Only what is renamed into place waits for the disk. Emptying the old file, rather than removing it, would make
  // some file systems flush the new bytes all the same.
  files.Remove(temporary);
  try {
    RandomAccessFile(files, temporary, FileAccess::Create).Write(0, bytes);
    MoveWithOverwrite(files, temporary, file, moves);
  } catch (const FileError&) {
    // Bytes that never reached the target are no save: they must not stay beside it for whatever looks there.
    std::error_code ignored;
    // The error code keeps a failed removal from throwing in place of the failure that is passed
    // on.
    std::filesystem::remove(temporary, ignored);
    throw;
  }
}

void detail::WriteFileLater(const FilePath& file, Json tree, std::function<void(std::exception_ptr)> done) {
  Slot<FileWriter>().Write(
      file,
      [file, tree = std::move(tree), moves = MovesSerializedFiles()](const Files& files) {
        WriteFile(files, file, PrintJson(tree), moves);
      },
      std::move(done));
}

void FileMoveWithOverwrite(const FilePath& source, const FilePath& destination) {
  MoveWithOverwrite(Slot<Files>(), source, destination, detail::MovesSerializedFiles());
}

}  // namespace zen::Vantor::JSON
