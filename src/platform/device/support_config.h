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
  /// A page of the maker's site, by a path such as "/faq".
  void OpenSitePage(const std::string& path) const;

  std::string SupportEmail;
  std::string DefaultEmailTitle;
  std::string PrivacyPolicyUrl;
  std::string TermsAndConditionsUrl;
  std::string SiteUrl;

  void Fields(auto& field) {
    field("SupportEmail", SupportEmail);
    field("DefaultEmailTitle", DefaultEmailTitle);
    field("PrivacyPolicyUrl", PrivacyPolicyUrl);
    field("TermsAndConditionsUrl", TermsAndConditionsUrl);
    field("SiteUrl", SiteUrl);
  }
};

}  // namespace zen
