#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/runtime.h"
#include "engine/core/task.h"
#include "engine/graphics/picture.h"
#include "engine/system/files.h"
#include "engine/system/web_message.h"

namespace zen {

struct FileDownloaderSettings {
  /// For a URL, the source to use in its place: "resources://" and the name of a shipped resource.
  std::map<std::string, std::string> Predownloaded;

  void Fields(auto& field) { field("predownloaded", Predownloaded); }
};

struct DownloadedSprite {
  Picture picture;
  Vec2 pivot{0, 0};
  float pixelsPerUnit = 100;
};

/// Fetches files into a cache folder, a few at a time, and answers from there ever after. What could not be had gives
/// none, and is tried afresh by the next request.
class FileDownloader : public Object {
 public:
  /// From 0 to 1. Only the request that starts a transfer is told.
  using Progress = std::function<void(float)>;

  static FileDownloader& Instance() { return Slot<FileDownloader>(); }

  FileDownloader();

  /// Loads the resource "FileDownloader", once.
  void Init();

  const FilePath& DownloadPath() const { return folder_; }
  void SetDownloadPath(FilePath folder) { folder_ = std::move(folder); }
  int MaxConcurrentDownloads() const { return maxTransfers_; }
  void SetMaxConcurrentDownloads(int count);

  /// Where the URL's file belongs. A shipped copy, or one under an older name, is put there first.
  FilePath LocalFilenameForUrl(const std::string& url);
  bool FileAlreadyDownloaded(const std::string& url);
  static std::string ComputeSHA256(const std::string& url);
  FilePath LegacyPath(const std::string& url) const;

  /// A URL that ends in ".gz" is stored unpacked. One that begins with "/" is a local path, and is given back.
  Task<std::optional<FilePath>> DownloadFile(std::string url, Progress progress = {});
  /// A PNG or JPEG picture; every caller gets the same one.
  Task<std::optional<Picture>> DownloadTexture(std::string url, Progress progress = {});
  Task<std::optional<DownloadedSprite>> DownloadSprite(std::string url, Progress progress = {});
  /// Forgets the URL's picture, if there is one. Its file stays.
  bool RemoveFromCache(const std::string& url) { return textures_.erase(url) > 0; }

 private:
  std::optional<std::string> ShippedCopyOf(const std::string& url) const;
  Task<std::optional<FilePath>> Transfer(std::string url, Progress progress);
  Task<> LoadTexture(std::string url, Progress progress, CompletionSource<std::optional<Picture>> texture);
  std::optional<FilePath> Save(const std::string& url, const WebResponse& answer);
  void Store(const FilePath& file, std::string_view bytes) const;
  void WakeWaitingTransfers();

  FilePath folder_;
  int maxTransfers_ = 3;
  int activeTransfers_ = 0;
  CompletionSource<> vacancy_;
  std::optional<FileDownloaderSettings> settings_;
  std::map<std::string, Task<std::optional<FilePath>>> transfers_;
  std::map<std::string, CompletionSource<std::optional<Picture>>> textures_;
};

}  // namespace zen
