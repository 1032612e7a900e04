#pragma once

#include <bitset>
#include <cstddef>
#include <optional>
#include <string_view>

/// The consent string of version 2 of the IAB Transparency and Consent Framework.
namespace zen::Tcf {

/// Purpose 1 is bit 0.
using Purposes = std::bitset<24>;

/// The string's digits, of six bits each with the highest first.
inline constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
inline constexpr std::size_t kBitsPerDigit = 6;
/// Its first digit.
inline constexpr std::size_t kVersion = 2;
/// Where the field lies among the bits of the core segment.
inline constexpr std::size_t kPurposesConsentAt = 152;

/// The purposes to which the player consents; none when the text is no such string.
std::optional<Purposes> ReadPurposesConsent(std::string_view text);

}  // namespace zen::Tcf
