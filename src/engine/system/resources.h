#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/files.h"

namespace zen {

/// What ships with the app, by name: `Slot<Resources>()`. A name is a path under the root, such as "art/logo.svg";
/// one that would leave the root names nothing.
class Resources {
 public:
  /// Gets the name without the prefix. Where it has nothing, the files are looked at.
  using Provider = std::function<std::optional<std::string>(std::string_view rest)>;

  /// The root is the folder "assets" beside the running program.
  Resources();
  explicit Resources(FilePath root) : root_(std::move(root)) {}

  const FilePath& Root() const { return root_; }

  std::optional<std::string> Read(std::string_view name) const;
  /// The text of the JSON resource of that name: "RemoteConfig" is the file "RemoteConfig.json".
  std::optional<std::string> ReadJson(std::string_view name) const;
  /// For what the app cannot do without: throws when the resource is missing.
  std::string Require(std::string_view name) const;
  /// The names of the files and folders directly inside a folder, without the folder's own, sorted; with the
  /// overrides of files there, and without those overridden by none.
  std::vector<std::string> List(std::string_view folder) const;

  /// Puts other content, or none, in the place of a resource for this run.
  void Override(std::string name, std::optional<std::string> content);
  void OverrideJson(std::string_view name, std::optional<std::string> text);
  /// Serves the names that begin with `prefix`, in place of that prefix's earlier provider. A JSON resource is asked
  /// for with its ".json".
  void Provide(std::string prefix, Provider provider);

 private:
  FilePath root_;
  Files files_;
  std::map<std::string, std::optional<std::string>, std::less<>> overrides_;
  std::map<std::string, Provider> providers_;
};

}  // namespace zen
