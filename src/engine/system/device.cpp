/*
 * Collects facts about the machine once, when a `Device` is made, from the environment, `uname`
 * and system files, with fallbacks for what is missing. Whether a network is there is asked anew
 * at each call.
 */
#include "engine/system/device.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

namespace zen {
namespace {

// A missing file leaves the line empty and so gives the fallback, just as a line without printable
// ASCII does.
std::string FirstLine(const char* file, std::string fallback) {
  std::string line;
  std::getline(std::ifstream(file), line);
  std::erase_if(line, [](char letter) { return letter < ' ' || letter > '~'; });
  return line.empty() ? fallback : line;
}

/// FNV-1a. It is shorter than the machine's own id, which therefore cannot be told from it.
std::string Fingerprint(std::string_view text) {
  std::uint64_t hash = 0xcbf29ce484222325;
  // The bytes are unsigned because a negative `char` would be sign-extended and alter the upper
  // bits of the hash.
  for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001b3;
  return fmt::format("{:016x}", hash);
}

/// "pt_BR.UTF-8" gives "pt-BR".
std::string UserLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (!locale || !*locale) continue;
    std::string tag(locale);
    std::ranges::replace(tag, '_', '-');
    // Cuts off the encoding or modifier: "C.UTF-8" becomes "C", which is too short to be a tag and
    // ends in the default.
    tag = tag.substr(0, tag.find_first_not_of("abcdefghijklmnopqrstuvwxyz-ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    if (tag.size() >= 2 && tag != "POSIX") return tag;
    // The first variable that is set decides, even when unusable: LC_ALL=C gives "en-US" whatever
    // LANG says.
    break;
  }
  return "en-US";
}

}  // namespace

Device::Device() : appVersion(ZENTILE_VERSION), buildNumber(ZENTILE_BUILD_NUMBER), language(UserLanguage()) {
  utsname system{};
  uname(&system);
  // Uses the default `bundleId`, so assigning another one later leaves `id` as it was. Without a
  // machine id the host name stands in.
  id = Fingerprint(bundleId + FirstLine("/etc/machine-id", system.nodename));
  model = FirstLine("/sys/class/dmi/id/product_name", fmt::format("{} PC", system.machine));
  platform = system.sysname;
  operatingSystem = fmt::format("{} {}", system.sysname, system.release);
#ifdef NDEBUG
  debugBuild = false;
#endif
}

bool Device::IsNetworkReachable() const {
  if (forcedReachability) return *forcedReachability;
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  // Frees the list on every way out of the function.
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    const bool hasAddress =
        entry->ifa_addr && (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
    // Loopback is left out because it runs even on a machine with no network.
    if (hasAddress && (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK)) return true;
  }
  return false;
}

}  // namespace zen
