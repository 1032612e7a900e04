#include "platform/download/file_downloader.h"

#include <algorithm>

#include "engine/core/guarded.h"
#include "engine/core/text.h"
#include "engine/core/waits.h"
#include "engine/system/data_folder.h"
#include "engine/system/resources.h"
#include "engine/system/web_requests.h"
#include "platform/core/logs.h"
#include "platform/download/cache_names.h"
#include "platform/download/gzip.h"
#include "platform/storage/vantor_json.h"

namespace zen {
namespace {

constexpr std::string_view kResourceScheme = "resources://";
constexpr std::size_t kMaxFileBytes = 128 << 20;
constexpr Seconds kProgressInterval = 100ms;

Task<WebResponse> Fetch(std::string url, FileDownloader::Progress progress) {
  Logs::Info("[FD] Starting download \"{}\"", url);
  const Seconds started = Slot<Clock>().RealTime();
  const auto fraction = std::make_shared<float>();
  const auto request = Slot<WebRequests>().Send({.url = url, .maxResponseBytes = kMaxFileBytes, .progress = fraction});
  while (true) {
    if (progress) Guarded([&] { progress(*fraction); });
    if (request.IsDone()) break;
    co_await RealDelay(kProgressInterval);
  }
  WebResponse answer = request.Result();
  Logs::Info("[FD] Downloaded \"{}\" {} bytes in {} seconds", url, answer.body.size(),
             (Slot<Clock>().RealTime() - started).count());
  co_return answer;
}

std::optional<Picture> Decode(const FilePath& file) {
  try {
    return Picture::Decode(Slot<Files>().Read(file));
  } catch (const std::exception& error) {
    Log::Exception(error);
    return std::nullopt;
  }
}

}  // namespace

FileDownloader::FileDownloader() : folder_(Slot<DataFolder>().Path() / "FileDownloader") {}

void FileDownloader::Init() {
  using namespace Vantor::JSON;
  if (!settings_)
    settings_ = DeserializeFromResources<FileDownloaderSettings>("FileDownloader", {}, Resource::Optional);
}

void FileDownloader::SetMaxConcurrentDownloads(int count) {
  maxTransfers_ = std::max(count, 1);
  WakeWaitingTransfers();
}

FilePath FileDownloader::LocalFilenameForUrl(const std::string& url) {
  Init();
  const CacheNames names(folder_, url);
  try {
    if (const auto bytes = ShippedCopyOf(url)) Store(names.current, *bytes);
    names.Migrate();
  } catch (const FileError& error) {
    Log::Exception(error);
  }
  return names.current;
}

bool FileDownloader::FileAlreadyDownloaded(const std::string& url) {
  return !url.empty() && Slot<Files>().Exists(LocalFilenameForUrl(url));
}

std::string FileDownloader::ComputeSHA256(const std::string& url) { return CacheNames::ComputeSHA256(url); }

FilePath FileDownloader::LegacyPath(const std::string& url) const { return CacheNames(folder_, url).legacy; }

Task<std::optional<FilePath>> FileDownloader::DownloadFile(std::string url, Progress progress) {
  Logs::Info("[FD] Downloading \"{}\"", url);
  if (url.starts_with('/')) {
    Logs::Info("[FD] File \"{}\" is already a local path", url);
    co_return url;
  }
  const FilePath file = LocalFilenameForUrl(url);
  Logs::Info("[FD] File \"{}\" cached path is \"{}\"", url, file.string());
  if (Slot<Files>().Exists(file)) {
    Logs::Info("[FD] File \"{}\" is cached", url);
    co_return file;
  }
  Logs::Info("[FD] File \"{}\" is not cached", url);
  if (transfers_.contains(url)) {
    Logs::Info("[FD] File \"{}\" is already being downloaded", url);
  } else {
    transfers_.emplace(url, Transfer(url, std::move(progress)));
  }
  const auto transfer = transfers_.at(url);
  co_return co_await transfer;
}

Task<std::optional<Picture>> FileDownloader::DownloadTexture(std::string url, Progress progress) {
  if (IsBlank(url)) co_return std::nullopt;
  const auto [entry, isNew] = textures_.try_emplace(url);
  const auto texture = entry->second;
  if (isNew) LoadTexture(url, std::move(progress), texture);
  co_return co_await texture.GetTask();
}

Task<> FileDownloader::LoadTexture(std::string url, Progress progress,
                                   CompletionSource<std::optional<Picture>> texture) {
  const auto file = co_await DownloadFile(url, std::move(progress));
  const auto picture = file ? Decode(*file) : std::nullopt;
  if (!picture) textures_.erase(url);
  texture.Complete(picture);
}

Task<std::optional<DownloadedSprite>> FileDownloader::DownloadSprite(std::string url, Progress progress) {
  const auto picture = co_await DownloadTexture(std::move(url), std::move(progress));
  if (!picture) co_return std::nullopt;
  co_return DownloadedSprite{*picture};
}

std::optional<std::string> FileDownloader::ShippedCopyOf(const std::string& url) const {
  const auto mapped = settings_->Predownloaded.find(url);
  if (mapped == settings_->Predownloaded.end() || !mapped->second.starts_with(kResourceScheme)) return std::nullopt;
  return Slot<Resources>().Read(mapped->second.substr(kResourceScheme.size()));
}

Task<std::optional<FilePath>> FileDownloader::Transfer(std::string url, Progress progress) {
  while (activeTransfers_ >= maxTransfers_) co_await vacancy_.GetTask();
  ++activeTransfers_;
  const WebResponse answer = co_await Fetch(url, std::move(progress));
  --activeTransfers_;
  const auto file = Save(url, answer);
  transfers_.erase(url);
  WakeWaitingTransfers();
  co_return file;
}

std::optional<FilePath> FileDownloader::Save(const std::string& url, const WebResponse& answer) {
  if (answer.connectionError || answer.status >= 400) return std::nullopt;
  try {
    const FilePath file = LocalFilenameForUrl(url);
    Store(file, url.ends_with(".gz") ? Gunzip(answer.body, kMaxFileBytes) : answer.body);
    return file;
  } catch (const std::exception& error) {
    Log::Exception(error);
    return std::nullopt;
  }
}

void FileDownloader::Store(const FilePath& file, std::string_view bytes) const {
  Slot<Files>().MakeFolder(folder_);
  Slot<Files>().Replace(file, bytes);
}

void FileDownloader::WakeWaitingTransfers() { std::exchange(vacancy_, {}).Complete(); }

}  // namespace zen
