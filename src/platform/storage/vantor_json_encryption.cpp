/*
 * Encrypts JSON text into files and reads it back. A file is one version byte followed by whole
 * AES blocks; writing fills the last block with zero bytes and reading strips them. Both
 * directions share one cipher function and a key that is built at first use and kept in a slot.
 */
#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

#include "engine/core/runtime.h"
#include "engine/system/device.h"
#include "platform/core/digest.h"
#include "platform/core/sdk.h"
#include "platform/storage/vantor_json.h"

namespace zen::Vantor::JSON {
namespace {

constexpr char kFormatVersion = 1;
constexpr std::size_t kBlockSize = 16;
constexpr std::string_view kInitialVector = "Zentile.json.v01";
// CBC takes an initial vector of exactly one block.
static_assert(kInitialVector.size() == kBlockSize);

struct KeyState {
  std::optional<std::string> bundleId;
  std::string key;
};

const std::string& Key() {
  auto& [bundleId, key] = Slot<KeyState>();
  // An empty key means not built yet. The setting, the bundle id and the number of rounds all
  // shape the key, so a change to any of them leaves existing files unreadable.
  if (key.empty()) {
    key = SDK::Settings().LocalFileEncryptionKey + bundleId.value_or(Slot<Device>().bundleId);
    for (int round = 0; round < 10; ++round) key = Sha256(key);
  }
  return key;
}

enum class Direction { Decrypt, Encrypt };

std::string Cipher(std::string_view input, Direction direction) {
  if (input.size() % kBlockSize != 0) throw std::runtime_error("The encrypted file is cut short");
  const auto bytes = [](std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); };
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  std::string output(input.size(), '\0');
  int written = 0;
  // With padding off and whole blocks as input, the update call puts out everything, as many bytes
  // as came in, so no final call follows.
  const bool succeeded = context &&
                         EVP_CipherInit(context.get(), EVP_aes_256_cbc(), bytes(Key()), bytes(kInitialVector),
                                        direction == Direction::Encrypt) &&
                         EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
                         EVP_CipherUpdate(context.get(), reinterpret_cast<unsigned char*>(output.data()), &written,
                                          bytes(input), static_cast<int>(input.size()));
  if (!succeeded) throw std::runtime_error("The cipher failed");
  return output;
}

}  // namespace

void detail::WriteEncryptedFile(const FilePath& file, std::string text) {
  // Rounds up to whole blocks: 20 bytes become 35 / 16 * 16 = 32, and 32 stay 32.
  text.resize((text.size() + kBlockSize - 1) / kBlockSize * kBlockSize, '\0');
  WriteFile(Slot<Files>(), file, kFormatVersion + Cipher(text, Direction::Encrypt), MovesSerializedFiles());
}

std::optional<std::string> ReadEncryptedFile(const FilePath& file) {
  const std::string bytes = Slot<Files>().Read(file);
  if (bytes.empty() || bytes.front() == 0) return std::nullopt;
  std::string text = Cipher(std::string_view(bytes).substr(1), Direction::Decrypt);
  // JSON text does not end in a zero byte, so only the filling goes. If nothing else is there,
  // npos + 1 wraps to 0 and the text becomes empty.
  text.erase(text.find_last_not_of('\0') + 1);
  return text;
}

// Replaces the whole state, so the key is empty and the next use builds it again.
void SetUnitTestBundleId(std::string bundleId) { Slot<KeyState>() = {.bundleId = std::move(bundleId)}; }

}  // namespace zen::Vantor::JSON
