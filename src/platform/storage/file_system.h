#pragma once

#include <cstdint>
#include <string>

namespace zen::FileSystem {

/// The disk is not measured: the crash metadata of every device says zero.
inline std::int64_t GetTotalDiskSpace() { return 0; }
inline std::int64_t GetFreeDiskSpace() { return 0; }

/// "0.00 b", "1.50 Kb", and so on up to "Gb".
std::string Pretty(std::int64_t size);

inline std::string GetTotalDiskSpacePretty() { return Pretty(GetTotalDiskSpace()); }
inline std::string GetFreeDiskSpacePretty() { return Pretty(GetFreeDiskSpace()); }

}  // namespace zen::FileSystem
