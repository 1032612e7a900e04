#include "platform/core/digest.h"

#include <array>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/sha.h>

namespace zen {
namespace {

using Digest = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

std::string Checked(bool succeeded, const Digest& digest) {
  if (!succeeded) throw std::runtime_error("SHA-256 is not available");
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
  return Checked(EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA256", nullptr, key.data(), key.size(), data, bytes.size(),
                           digest.data(), digest.size(), nullptr) != nullptr,
                 digest);
}

}  // namespace zen
