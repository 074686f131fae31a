#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "palettemaker/component_number.h"

namespace {

struct Case {
  std::string_view text;
  std::optional<int> component;  // nothing: not a number
};

std::string Show(std::optional<Int16> v) { return v ? std::to_string(*v) : "none"; }
std::string Show(std::optional<int> v) { return v ? std::to_string(*v) : "none"; }

void Check(const Case& c) { EXPECT_EQ(Show(ReadComponent(c.text)), Show(c.component)) << "text \"" << c.text << "\""; }

TEST(ReadComponent, WholeNumbersClampToTheColourRange) {
  // clang-format off
  const Case cases[] = {
      {"0", 0},        {"7", 7},          {"255", 255},     {"256", 255},       {"300", 255},
      {"-7", 0},       {"-1", 0},         {"-0", 0},        {"+12", 12},        {"0040", 40},
      {"000000000000000000000000000000255", 255},
      {"99999999999999999999999999999999999999", 255},
      {"-99999999999999999999999999999999999999", 0},
      {"2147483648", 255}, {"65536", 255},
  };
  // clang-format on
  for (const Case& c : cases) Check(c);
}

TEST(ReadComponent, FractionsRoundToTheNearestHalvesToEven) {
  // clang-format off
  const Case cases[] = {
      {"0.5", 0},    {"1.5", 2},    {"2.5", 2},     {"3.5", 4},     {"254.5", 254}, {"255.5", 255},
      {"12.4", 12},  {"12.6", 13},  {"12.0", 12},   {"12.000", 12}, {"0.49", 0},    {"0.51", 1},
      {"255.4", 255}, {"255.9", 255}, {"-0.5", 0},  {"-0.0", 0},   {"+2.5", 2},
      // Decided on the digits, not on the nearest double.
      {"2.50000000000000000000000000001", 3},
      {"2.49999999999999999999999999999", 2},
      {"2.50000000000000000000000000000", 2},
      {"3.00000000000000000000000000001", 3},
  };
  // clang-format on
  for (const Case& c : cases) Check(c);
}

TEST(ReadComponent, FullWidthFormsReadLikeAscii) {
  // clang-format off
  const Case cases[] = {
      {"３００", 255}, {"１２８", 128}, {"－７", 0},       {"＋５", 5},      {"１２．５", 12},
      {"1２3", 123},   {"０", 0},       {"１３．５", 14},   {"－", std::nullopt},
      {"１２ａ", std::nullopt},  // full-width letter
      {"١٢", std::nullopt},      // other scripts' digits
      {"１２　", std::nullopt},  // ideographic space
  };
  // clang-format on
  for (const Case& c : cases) Check(c);
}

TEST(ReadComponent, AnythingElseIsNotANumber) {
  // clang-format off
  const Case cases[] = {
      {"", std::nullopt},      {"-", std::nullopt},     {"+", std::nullopt},     {"abc", std::nullopt},
      {"12abc", std::nullopt}, {"nan", std::nullopt},   {"inf", std::nullopt},   {"-inf", std::nullopt},
      {"1e2", std::nullopt},   {"1E2", std::nullopt},   {" 12", std::nullopt},   {"12 ", std::nullopt},
      {"1 2", std::nullopt},   {"12.", std::nullopt},   {".5", std::nullopt},    {"1.2.3", std::nullopt},
      {"--1", std::nullopt},   {"+-1", std::nullopt},   {"0x10", std::nullopt},  {"1,000", std::nullopt},
      {"\t1", std::nullopt},   {"12\n", std::nullopt},  {"-.5", std::nullopt},   {"1_0", std::nullopt},
      {std::string_view("1\0", 2), std::nullopt},
      {"\xEF\xBC", std::nullopt},          // a full-width form cut short
      {"1\xEF\xBC\x91\xEF", std::nullopt},
      {"\xFF", std::nullopt},              // not UTF-8 at all
  };
  // clang-format on
  for (const Case& c : cases) Check(c);
}

TEST(ReadComponent, HugeTextsSaturate) {
  EXPECT_EQ(Show(ReadComponent(std::string(100000, '9'))), "255");
  EXPECT_EQ(Show(ReadComponent("-" + std::string(100000, '9'))), "0");
  EXPECT_EQ(Show(ReadComponent("12." + std::string(100000, '9'))), "13");
  EXPECT_EQ(Show(ReadComponent(std::string(100000, '0') + "17")), "17");
}

}  // namespace
