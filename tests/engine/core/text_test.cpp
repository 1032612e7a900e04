/*
 * Checks text helpers on UTF-8, from splitting and letter case to decoding and number parsing, and
 * the formatting of numbers, masks and ordinals. Tables pair odd inputs with their exact results.
 */
#include "engine/core/text.h"

#include <gmock/gmock.h>

#include "engine/core/format.h"

namespace zen {
namespace {

using testing::ElementsAre;

TEST(TextTest, SplitsTrimsAndChangesCase) {
  EXPECT_THAT(Split(",a,,b", ','), ElementsAre("", "a", "", "b"));
  EXPECT_THAT(Split(",a,,b,", ',', EmptyPieces::Drop), ElementsAre("a", "b"));
  EXPECT_EQ(Trim(" \ta b\n"), "a b");
  EXPECT_EQ(Trim("//", "/"), "");
  // Replaced text is not searched again, or this would have no end.
  EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
  // The division sign sits among the accented small letters in Unicode but has no capital, so it
  // must stay.
  EXPECT_EQ(ToUpper("été ÷ łódź ёж"), "ÉTÉ ÷ ŁÓDŹ ЁЖ");
  EXPECT_EQ(Capitalize(ToLower("ЯНВАРЬ")), "Январь");
}

TEST(TextTest, KnowsMalformedUtf8) {
  EXPECT_EQ(DecodeUtf8("aé€😀"), U"aé€😀");
  EXPECT_EQ(EncodeUtf8(U"aé€😀"), "aé€😀");
  // U+FFFD is a valid character, so finding it in decoded text does not prove that the input was
  // malformed.
  EXPECT_TRUE(IsValidUtf8("\uFFFD😀"));
  // In turn: a stray continuation byte, a cut sequence, an overlong slash, a surrogate, a code
  // point past U+10FFFF, and a sequence broken by a letter.
  for (const char* bad : {"\x80", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82z"}) {
    EXPECT_FALSE(IsValidUtf8(bad));
  }
  // The euro sign takes three bytes and would end at byte 4, so it is dropped whole.
  EXPECT_EQ(TruncateUtf8("a€", 3), "a");
}

TEST(TextTest, ParsesOnlyWholeFiniteNumbers) {
  EXPECT_EQ(ParseNumber<int>(" +12 "), 12);
  EXPECT_EQ(ParseNumber<double>("-1.5e2"), -150);
  for (const char* bad : {"", "1x", "1.0", "+-1", "2147483648"}) EXPECT_FALSE(ParseNumber<int>(bad)) << bad;
  for (const char* bad : {"nan", "inf", "1e99", "1,5"}) EXPECT_FALSE(ParseNumber<float>(bad)) << bad;
}

TEST(FormatTest, LaysOutNumbers) {
  // As a double 2.675 lies slightly below its decimal form, yet gives 2.68, so the rounding goes
  // by the decimal digits. A value that rounds to zero loses its minus sign.
  const std::tuple<double, const char*, const char*> cases[] = {
      {3, "", "3"},          {1e20, "", "1E+20"}, {-1234567.5, "n0", "-1,234,568"}, {999.96, "N1", "1,000.0"},
      {2.675, "F2", "2.68"}, {-0.2, "0", "0"},    {6e-5, "F4", "0.0001"},           {1e17, "F0", "100000000000000000"},
      {7, "00", "07"},       {7, "D3", "007"},    {1.5, "0.## s", "1.5 s"},         {1234, "#,0", "1,234"}};
  for (const auto& [number, pattern, text] : cases) EXPECT_EQ(FormatNumber(number, pattern), text);
  EXPECT_EQ(FormatNumber(INT64_MIN, "n0"), "-9,223,372,036,854,775,808");
}

TEST(FormatTest, FillsMasksAndLeavesBrokenPlaces) {
  // Doubled braces stand for single ones; a width of 3 pads on the left and -3 on the right.
  EXPECT_EQ(FormatMask("{1}:{0:00} {{{2}}} {3,3}|{3,-3}|{4}", 5, "é", true, 'x', 0.1f), "é:05 {True}   x|x  |0.1");
  EXPECT_EQ(FormatMask("Play {0:M}", DateTime(2024, 3, 9)), "Play March 9");
  // The inserted text "{0}" is not filled in again, and places that are malformed or lack an
  // argument stay as written.
  EXPECT_EQ(FormatMask("{1} {x} {} {0} {0", "{0}"), "{1} {x} {} {0} {0");
}

TEST(TextTest, NamesOrdinalsInEnglish) {
  // 11, 12 and 13 take "th" in spite of their last digit, and so does 111.
  const std::pair<int, const char*> cases[] = {{1, "1st"},     {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {11, "11th"},
                                               {12, "12th"},   {13, "13th"}, {21, "21st"}, {22, "22nd"}, {101, "101st"},
                                               {111, "111th"}, {0, "0th"},   {-1, "-1st"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(Ordinal(number), text);
}

}  // namespace
}  // namespace zen
