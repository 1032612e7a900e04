/*
 * Compares the hex form of Md5 with known digests for a handful of texts.
 */
#include "platform/core/digest.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/text.h"

namespace zen {
namespace {

TEST(DigestTest, Md5IsTheDigestThatMd5sumGives) {
  struct Case {
    std::string text, digest;
  };
  // The empty text is hashed from padding alone; the thousand characters need more than fifteen
  // blocks of 64 bytes.
  for (const auto& [text, digest] :
       {Case{"", "d41d8cd98f00b204e9800998ecf8427e"}, Case{"a", "0cc175b9c0f1b6a831c399e269772661"},
        Case{"abc", "900150983cd24fb0d6963f7d28e17f72"},
        Case{"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        Case{"caf?", "333027b148fc48b3494f9b895f9c857a"},
        Case{std::string(1000, 'x'), "398533d48111e9f664b1f64cb10c4b63"}}) {
    EXPECT_EQ(ToHex(Md5(text)), digest) << text.substr(0, 20);
  }
}

}  // namespace
}  // namespace zen
