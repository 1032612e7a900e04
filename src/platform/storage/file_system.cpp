/*
 * Divides a byte count by 1024 until it is below 1024 or in Gb: 1536 gives "1.50 Kb".
 */
#include "platform/storage/file_system.h"

#include "engine/core/format.h"

namespace zen {

std::string FileSystem::Pretty(std::int64_t size) {
  auto value = static_cast<float>(size);
  const char* unit = " b";
  for (const char* larger : {" Kb", " Mb", " Gb"}) {
    if (value < 1024) break;
    value /= 1024;
    unit = larger;
  }
  return FormatNumber(value, "F2") + unit;
}

}  // namespace zen
