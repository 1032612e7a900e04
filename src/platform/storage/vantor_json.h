#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/runtime.h"
#include "engine/system/files.h"

/// JSON texts, files and resources. A reader that takes a default never throws: what is missing or null gives the
/// default silently, and what is broken gives it with a line in the log. Writers pass every failure on.
namespace zen::Vantor::JSON {

namespace detail {

using Reader = std::function<void(const Json&)>;

template <class T>
Reader Into(T& value) {
  return [&value](const Json& json) { value = FromJson<T>(json); };
}

void ReadText(std::string_view text, const Reader& read);
void ReadFile(const FilePath& file, const Reader& read);
void ReadEncryptedFile(const FilePath& file, const Reader& read);
bool ReadResource(std::string_view name, const Reader& read);
void ReportMissingResource(std::string_view name);
/// The steps that put the bytes in place, on that disk; `moves` tells what `FileMoveWithOverwrite` does.
void WriteFile(const Files& files, const FilePath& file, std::string_view bytes, bool moves);
bool MovesSerializedFiles();
/// Prints the tree on the job, as `Serialize` does.
void WriteFileLater(const FilePath& file, Json tree, std::function<void(std::exception_ptr)> done);
void WriteEncryptedFile(const FilePath& file, std::string text);

}  // namespace detail

std::string Serialize(const auto& object, JsonLayout layout = JsonLayout::Compact) {
  return PrintJson(ToJson(object), layout);
}

/// Throws JsonError.
template <class T>
T Deserialize(std::string_view text) {
  return FromJsonText<T>(text);
}

template <class T>
T DeserializeWithExplicitDefaultValue(std::string_view text, T value = {}) {
  detail::ReadText(text, detail::Into(value));
  return value;
}

template <class T>
T DeserializeFromFile(const FilePath& file, T value = {}) {
  detail::ReadFile(file, detail::Into(value));
  return value;
}

/// Whether a resource's absence is an error worth logging.
enum class Resource { Required, Optional };

template <class T>
T DeserializeFromResources(std::string_view name, T value = {}, Resource resource = Resource::Required) {
  if (!detail::ReadResource(name, detail::Into(value)) && resource == Resource::Required) {
    detail::ReportMissingResource(name);
  }
  return value;
}

/// Makes the folder if need be. Whenever the write fails or the process dies, the file is whole: old or new. The
/// ".temp" file that the bytes pass through stays beside it only when they were copied from it into place.
void SerializeToFile(const FilePath& file, const auto& object) {
  detail::WriteFile(Slot<Files>(), file, Serialize(object), detail::MovesSerializedFiles());
}

/// The same, but only the making of the JSON tree is done here: its text and the disk's part are made on a job after
/// this frame (see `FileWriter`). `done` is told how it went, on the main thread.
void SerializeToFileLater(const FilePath& file, const auto& object, std::function<void(std::exception_ptr)> done) {
  detail::WriteFileLater(file, ToJson(object), std::move(done));
}

/// Replaces the destination in one step. The source stays, unless the remote "json_move_serialized_files" is on.
void FileMoveWithOverwrite(const FilePath& source, const FilePath& destination);

/// The encrypted form: a version byte, then AES-256-CBC under a key from `SDKSettings` and the bundle id.
void SerializeToEncryptedFile(const FilePath& file, const auto& object) {
  detail::WriteEncryptedFile(file, Serialize(object));
}

/// None for an empty file and for version 0. Throws when the file cannot be read or decrypted.
std::optional<std::string> ReadEncryptedFile(const FilePath& file);

template <class T>
T DeserializeFromEncryptedFile(const FilePath& file, T value = {}) {
  detail::ReadEncryptedFile(file, detail::Into(value));
  return value;
}

/// For tests: the key is built anew, with this in place of the app's bundle id.
void SetUnitTestBundleId(std::string bundleId);

}  // namespace zen::Vantor::JSON
