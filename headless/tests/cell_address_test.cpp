#include "headless/cells/cell_address.h"

#include <gtest/gtest.h>

namespace palvex::headless {
namespace {

struct AddressCase {
  const char* text;
  CellRect rect;
};

TEST(CellAddress, ParsesEveryFormTheWorkbookUses) {
  const AddressCase cases[] = {
      {"A1", {1, 1, 1, 1}},
      {"A1:AL32", {1, 1, 32, 38}},
      {"B7:BA10000", {7, 2, 10000, 53}},
      {"AM4:AN9000", {4, 39, 9000, 40}},
      {"B1: X100000 ", {1, 2, 100000, 24}},
      {"B1: B90000 ", {1, 2, 90000, 2}},
      {"$B$4:$AK$1000000", {4, 2, 1000000, 37}},
      {"ab24", {24, 28, 24, 28}},
      {"XFD1048576", {1048576, 16384, 1048576, 16384}},
      {"C:E", {1, 3, 1048576, 5}},
      {"3:5", {3, 1, 5, 16384}},
      {"B10:A1", {1, 1, 10, 2}},
  };
  for (const auto& c : cases) {
    auto rect = ParseAddress(c.text);
    ASSERT_TRUE(rect.has_value()) << c.text;
    EXPECT_EQ(*rect, c.rect) << c.text;
  }
}

TEST(CellAddress, RejectsWhatIsNoAddress) {
  for (const char* text : {"", " ", "A", "1", "A0", "B029", "XFE1", "A1048577", "A1:", ":B2", "A1:B2:C3", "A 1",
                           "A1B", "保管データ", "$$A1", "A$", "A1:B", "-A1", "A$:C$", "$B$:$D"}) {
    EXPECT_FALSE(ParseAddress(text).has_value()) << '"' << text << '"';
  }
}

TEST(CellAddress, FormatsAndNamesColumns) {
  EXPECT_EQ(FormatAddress({1, 1, 1, 1}), "$A$1");
  EXPECT_EQ(FormatAddress({13, 2, 13, 14}), "$B$13:$N$13");
  EXPECT_EQ(FormatAddress({24, 28, 24, 28}, false), "AB24");
  EXPECT_EQ(ColumnName(26), "Z");
  EXPECT_EQ(ColumnName(27), "AA");
  EXPECT_EQ(ColumnName(16384), "XFD");
  EXPECT_EQ(ParseColumnName("BA"), 53);
}

}  // namespace
}  // namespace palvex::headless
