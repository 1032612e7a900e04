/*
 * Checks Decimal's parsing, printing, arithmetic, rounding and JSON form, mostly by comparing
 * text. Text shows the number of places, which equality ignores.
 */
#include "platform/core/decimal.h"

#include <limits>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/json.h"

namespace zen {
namespace {

// The largest value of 96 bits, 2^96 - 1; one more is refused when read and overflows when added.
constexpr char kLargest[] = "79228162514264337593543950335";

Decimal D(std::string_view text) { return Decimal::Parse(text); }

TEST(Decimal, ReadsAndWritesItsPlaces) {
  for (const char* text : {"0", "0.0", "-12.50", "0.000004", kLargest, "0.0000000000000000000000000001"}) {
    EXPECT_EQ(D(text).ToString(), text);
  }
  EXPECT_EQ(D(" +.5 ").ToString(), "0.5");
  EXPECT_EQ(D("4e-06").ToString(), "0.000004");
  EXPECT_EQ(D("1.5E+3").ToString(), "1500");
  // Digits past the 28th place are rounded, not cut, hence the final 7.
  EXPECT_EQ(D("0.66666666666666666666666666666666666666666666").ToString(), "0.6666666666666666666666666667");
}

TEST(Decimal, RefusesWhatIsNoNumberOrTooLarge) {
  for (const char* text : {"", ".", "-", "abc", "1.2.3", "--1", "1e", "1e99", "79228162514264337593543950336"}) {
    EXPECT_THROW(D(text), std::invalid_argument) << text;
  }
  EXPECT_THROW(D(kLargest) + D("1"), std::overflow_error);
  EXPECT_THROW(Decimal::FromDouble(std::numeric_limits<double>::quiet_NaN()), std::overflow_error);
}

TEST(Decimal, CalculatesExactly) {
  // The sum has one place and the expected value two, yet they are equal.
  EXPECT_EQ(Decimal::FromDouble(0.1) + Decimal::FromDouble(0.2), D("0.30"));
  // As a double this sum is 0.30000000000000004; the conversion rounds that tail away.
  EXPECT_EQ(Decimal::FromDouble(0.1 + 0.2).ToString(), "0.3");
  EXPECT_EQ((D("0.05") - D("0.02") * 3).ToString(), "-0.01");
  // There is no room for 28 more places, so the small part is rounded off and nothing is thrown.
  EXPECT_EQ((D(kLargest) + D("1e-28")).ToString(), kLargest);
  EXPECT_LT(D("1e-28"), D(kLargest));
  EXPECT_GT(D("0.1"), D("0.0999999999999999999999999999"));
}

TEST(Decimal, FloorsAndRounds) {
  EXPECT_EQ(D("0.0510099").Floor(5).ToString(), "0.051");
  // Floor goes towards minus infinity, so a tiny negative value becomes a whole step, -0.00001,
  // and not zero.
  EXPECT_EQ(D("-0.000001").Floor(5).ToString(), "-0.00001");
  EXPECT_EQ(D("3").ToFixed(5), "3.00000");
  EXPECT_EQ(D("0.05").ToFixed(5), "0.05000");
  EXPECT_EQ(D("0.0000149").ToFixed(5), "0.00001");
  EXPECT_EQ(D("-0.000015").ToFixed(5), "-0.00002");
}

TEST(Decimal, IsAJsonNumber) {
  // A number in quotation marks is accepted too, while a bool is an error.
  const auto list = FromJsonText<std::vector<Decimal>>(R"([0.05, 1e-5, 2, "0.25"])");
  EXPECT_EQ(list, (std::vector{D("0.05"), D("0.00001"), D("2"), D("0.25")}));
  EXPECT_EQ(FromJsonText<std::vector<Decimal>>(ToJsonText(list)), list);
  EXPECT_THROW(FromJsonText<Decimal>("true"), JsonError);
}

}  // namespace
}  // namespace zen
