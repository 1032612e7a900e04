#include "platform/download/gzip.h"

#define ZLIB_CONST
#include <array>
#include <memory>
#include <stdexcept>

#include <zlib.h>

namespace zen {

std::string Gunzip(std::string_view packed, std::size_t maxBytes) {
  constexpr int kGzipOnly = 16;
  z_stream stream{.next_in = reinterpret_cast<const Bytef*>(packed.data()),
                  .avail_in = static_cast<uInt>(packed.size())};
  if (inflateInit2(&stream, MAX_WBITS + kGzipOnly) != Z_OK) throw std::bad_alloc();
  const std::unique_ptr<z_stream, decltype(&inflateEnd)> cleanup(&stream, inflateEnd);

  std::string unpacked;
  std::array<char, 1 << 14> chunk;
  while (true) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = chunk.size();
    const int result = inflate(&stream, Z_NO_FLUSH);
    if (result != Z_OK && result != Z_STREAM_END) throw std::runtime_error("The gzip data is damaged");
    unpacked.append(chunk.data(), chunk.size() - stream.avail_out);
    if (unpacked.size() > maxBytes) throw std::runtime_error("The gzip data unpacks to too many bytes");
    if (result != Z_STREAM_END) continue;
    // A gzip file may be several joined end to end.
    if (!packed.substr(packed.size() - stream.avail_in).starts_with("\x1f\x8b")) return unpacked;
    inflateReset(&stream);
  }
}

}  // namespace zen
