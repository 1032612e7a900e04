/*
 * Computes digests with OpenSSL's one-shot calls and returns them as raw bytes in a string, which
 * may contain zeros and is not printable text. A failed call throws instead of returning a digest.
 */
#include "platform/core/digest.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>
#include <openssl/sha.h>

namespace zen {
namespace {

using Digest = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

// The array's size sets the length of the result, 32 bytes for SHA-256 and 16 for MD5. The default
// name serves both SHA-256 functions.
template <std::size_t Size>
std::string Checked(bool succeeded, const std::array<unsigned char, Size>& digest, std::string_view name = "SHA-256") {
  if (!succeeded) throw std::runtime_error(fmt::format("{} is not available", name));
  return {digest.begin(), digest.end()};
}

}  // namespace

std::string Sha256(std::string_view bytes) {
  Digest digest{};
  return Checked(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_sha256(), nullptr) == 1, digest);
}

std::string HmacSha256(std::string_view key, std::string_view bytes) {
  Digest digest{};
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  // This call reports failure by a null pointer, unlike EVP_Digest, which returns 1 on success.
  return Checked(EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA256", nullptr, key.data(), key.size(), data, bytes.size(),
                           digest.data(), digest.size(), nullptr) != nullptr,
                 digest);
}

std::string Md5(std::string_view bytes) {
  std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
  return Checked(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) == 1, digest,
                 "MD5");
}

}  // namespace zen
