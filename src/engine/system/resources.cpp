/*
 * Looks a name up in three layers: overrides, then providers, then the files under the root.
 * ReadJson and Require go through Read and so see the same layers, while List joins only files and
 * overrides and does not show what a provider serves. Override and Provide change the maps at
 * once, for the next lookup.
 */
#include "engine/system/resources.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace zen {
namespace {

// If the link cannot be read, the path is empty, and the default root becomes "assets" relative to
// the working directory.
FilePath ProgramFolder() {
  std::error_code ignored;
  return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

std::string JsonFileName(std::string_view name) { return fmt::format("{}.json", name); }

}  // namespace

Resources::Resources() : Resources(ProgramFolder() / "assets") {}

std::optional<std::string> Resources::Read(std::string_view name) const {
  if (!IsConfinedName(name)) return std::nullopt;
  // An override without content ends the search as well, which hides both providers and files.
  if (const auto found = overrides_.find(name); found != overrides_.end()) return found->second;
  // The map's order decides who is asked first: "art/" comes before "art/icons/". A provider that
  // returns nothing passes the name on to the next match.
  for (const auto& [prefix, provider] : providers_) {
    if (!name.starts_with(prefix)) continue;
    if (auto content = provider(name.substr(prefix.size()))) return content;
  }
  const FilePath file = root_ / name;
  if (!files_.Exists(file)) return std::nullopt;
  return files_.Read(file);
}

std::optional<std::string> Resources::ReadJson(std::string_view name) const { return Read(JsonFileName(name)); }

std::string Resources::Require(std::string_view name) const {
  if (auto content = Read(name)) return *std::move(content);
  throw std::runtime_error(fmt::format("The resource \"{}\" is missing from {}", name, root_.string()));
}

std::vector<std::string> Resources::List(std::string_view folder) const {
  std::vector<std::string> names;
  if (!IsConfinedName(folder)) return names;
  for (const FilePath& entry : files_.List(root_ / folder)) names.push_back(entry.filename());
  // What is put in place of a file lies in its folder too, and an override with no content takes it away.
  const std::string prefix = std::string(folder) + "/";
  for (const auto& [name, content] : overrides_) {
    // For the folder "art", "art/logo.svg" gives the entry "logo.svg", while "art/icons/a.svg"
    // lies deeper and is skipped.
    if (!name.starts_with(prefix) || name.find('/', prefix.size()) != std::string::npos) continue;
    const std::string entry = name.substr(prefix.size());
    // The binary search needs sorted names, and inserting at the place it finds keeps them sorted
    // for the next override.
    const auto place = std::ranges::lower_bound(names, entry);
    const bool listed = place != names.end() && *place == entry;
    if (content && !listed) names.insert(place, entry);
    if (!content && listed) names.erase(place);
  }
  return names;
}

void Resources::Override(std::string name, std::optional<std::string> content) {
  overrides_[std::move(name)] = std::move(content);
}

void Resources::OverrideJson(std::string_view name, std::optional<std::string> text) {
  Override(JsonFileName(name), std::move(text));
}

void Resources::Provide(std::string prefix, Provider provider) { providers_[std::move(prefix)] = std::move(provider); }

}  // namespace zen
