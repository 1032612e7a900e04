#pragma once

#include <optional>
#include <string>

namespace zen::Vantor::TechArt::LocalizationUtils {

/// The key's translation. The fallback stands in for a missing or empty key, not for a missing translation.
std::string GetLocalizedText(const std::optional<std::string>& key, const std::string& fallback);

}  // namespace zen::Vantor::TechArt::LocalizationUtils
