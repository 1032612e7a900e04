#include "platform/download/cache_names.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/text.h"
#include "engine/system/url.h"
#include "platform/core/digest.h"
#include "platform/core/logs.h"

namespace zen {
namespace {

/// With its dot. It holds no slash, so it cannot lead out of the folder.
std::string ExtensionOf(const std::string& text) {
  const std::size_t mark = text.find_last_of("./");
  return mark != std::string::npos && text[mark] == '.' && mark + 1 < text.size() ? text.substr(mark) : "";
}

std::string PathExtensionOf(const std::string& url) {
  const auto parts = Url::Parse(url);
  return parts && !ExtensionOf(url).empty() ? ExtensionOf(parts->path) : ExtensionOf(url);
}

std::string Flattened(std::string url) {
  for (const char punctuation : {'.', ':', '?', '/'}) std::ranges::replace(url, punctuation, '_');
  return url;
}

}  // namespace

CacheNames::CacheNames(const FilePath& folder, const std::string& url)
    : bare(folder / ComputeSHA256(url)), legacy(folder / (Flattened(url) + ExtensionOf(url))) {
  current = bare.string() + PathExtensionOf(url);
}

std::string CacheNames::ComputeSHA256(const std::string& url) { return ToUpper(ToHex(Sha256(url))); }

void CacheNames::Migrate() const {
  const auto& files = Slot<Files>();
  for (const FilePath& old : {legacy, bare}) {
    if (files.Exists(current) || !files.Exists(old)) continue;
    files.Rename(old, current);
    Logs::Info("[FD] File migrated\nfrom: {} \nto: {}", old.string(), current.string());
  }
}

}  // namespace zen
