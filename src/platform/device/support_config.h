#pragma once

#include <optional>
#include <string>

namespace zen {

/// Where players find help and the legal texts: the resource "SupportConfig".
struct SupportConfig {
  /// Without the resource, that is logged once and the texts are empty.
  static const SupportConfig& Instance();

  /// Opens a mail whose body ends with the facts that support will ask for. An empty title stays empty.
  void SendEmailToSupport(const std::optional<std::string>& customTitle = std::nullopt) const;
  void OpenPrivacyPolicyUrl() const;
  void OpenTermsAndConditionsUrl() const;

  std::string SupportEmail;
  std::string DefaultEmailTitle;
  std::string PrivacyPolicyUrl;
  std::string TermsAndConditionsUrl;

  void Fields(auto& field) {
    field("SupportEmail", SupportEmail);
    field("DefaultEmailTitle", DefaultEmailTitle);
    field("PrivacyPolicyUrl", PrivacyPolicyUrl);
    field("TermsAndConditionsUrl", TermsAndConditionsUrl);
  }
};

}  // namespace zen
