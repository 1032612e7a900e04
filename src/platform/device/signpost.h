#pragma once

#include <cstdint>

/// Markers for a system profiler: a code and four arguments. This platform has none, so each answers -1.
namespace zen::Signpost {

using Word = std::uint32_t;

inline int Put(Word, Word, Word, Word, Word) { return -1; }
inline int Start(Word, Word, Word, Word, Word) { return -1; }
inline int End(Word, Word, Word, Word, Word) { return -1; }

}  // namespace zen::Signpost
