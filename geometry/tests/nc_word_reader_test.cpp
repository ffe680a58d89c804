/*
 * Exercises the NC word reader both by direct calls to GeometryHelpers and by name through the
 * entry table. One table checks the text of a word as written, a second checks what NcWord makes
 * of that word in its other modes, and the entry tests cover argument conversion. Two motion codes
 * on a line bring up a message box, so those tests use a fixture that binds a MessageHost. The
 * tables bind no host, which is why their G0123 lines hold at most one motion code.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "geometry/geometry_helpers.h"
#include "geometry/tests/entry_call.h"
#include "geometry/tests/message_host.h"

namespace palvex {
namespace {

namespace GH = GeometryHelpers;
using testing::CallEntry;
using testing::ExpectCellError;

struct TextCase {
  const char* line;
  const char* address;
  // An empty text is the expected result when the line has no such word.
  const char* word;
};
// Test names show the case, not the bytes of the struct.
inline void PrintTo(const TextCase& c, std::ostream* os) { *os << c.line << " " << c.address; }

class NcWordTextTable : public ::testing::TestWithParam<TextCase> {};

// NcWordText, NcWordValue and NcWord in "value" mode must agree on each line. NcWord returns a
// Value, so a missing word there is an empty text, which differs from an empty Value.
TEST_P(NcWordTextTable, ReadsTheWordAsWritten) {
  const TextCase& c = GetParam();
  EXPECT_EQ(GH::NcWordText(c.line, c.address), c.word) << c.line;
  EXPECT_EQ(GH::NcWordValue(c.line, c.address), c.word) << c.line;
  EXPECT_EQ(GH::NcWord(c.line, c.address, "value"), Value(c.word)) << c.line;
}

// The cases fix these rules: leading zeros and a trailing point are kept (0100, 3.); a minus is
// taken only as the first character, so X1-2 gives 1 and X- gives the sign alone; the later of two
// matching words wins, so X1 X2 gives 2; the address is case-sensitive, so x10 holds no X; and a
// word inside parentheses is skipped.
INSTANTIATE_TEST_SUITE_P(Lines, NcWordTextTable,
                         ::testing::Values(TextCase{"P891", "P", "891"},
                                           TextCase{"M98 P1001", "P", "1001"},
                                           TextCase{"M98P0100", "P", "0100"},
                                           TextCase{"O1001(P2000)", "P", ""},
                                           TextCase{"(A)X5", "X", "5"},
                                           TextCase{"G01 X-12.5 Y3.", "X", "-12.5"},
                                           TextCase{"G01 X-12.5 Y3.", "Y", "3."},
                                           TextCase{"X1-2", "X", "1"},
                                           TextCase{"X-", "X", "-"},
                                           TextCase{"X1 X2", "X", "2"},
                                           TextCase{"XA X7", "X", "7"},
                                           TextCase{"x10", "X", ""},
                                           // A word at the very end and an address at the very end.
                                           TextCase{"G01 X", "X", ""},
                                           // The first ")" ends the comment: no nesting count.
                                           TextCase{"((P1)P2)", "P", "2"},
                                           // Comments in Japanese count as characters like any other.
                                           TextCase{"(工具交換)T12", "T", "12"},
                                           TextCase{"", "P", ""},
                                           // An address of any other length matches nothing.
                                           TextCase{"P891", "", ""},
                                           TextCase{"P891", "P8", ""}));

struct ModeCase {
  const char* line;
  const char* address;
  const char* mode;
  // Held as a Value because the modes differ in kind as well as content: a number, a text, an
  // empty text or an empty Value.
  Value result;
};
inline void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.line << " " << c.address << " " << c.mode; }

class NcWordModeTable : public ::testing::TestWithParam<ModeCase> {};

TEST_P(NcWordModeTable, GivesTheModesResult) {
  const ModeCase& c = GetParam();
  EXPECT_EQ(GH::NcWord(c.line, c.address, c.mode), c.result) << c.line << " / " << c.mode;
}

// In G0123 mode the last G word decides: G90 G01 gives the number 1, while G01 G90 gives an empty
// text. With a number as the mode, a match gives "skip", another word an empty Value and a missing
// address an empty text. The comparison is numeric, as M030 matches 30.0. For M03 M30 a match on
// the later word is not enough, and the result is empty.
INSTANTIATE_TEST_SUITE_P(Lines, NcWordModeTable,
                         ::testing::Values(ModeCase{"G01 G90", "G", "G0123", Value("")},
                                           ModeCase{"G90 G01", "G", "G0123", Value(1.0)},
                                           ModeCase{"G02", "G", "G0123", Value(2.0)},
                                           ModeCase{"M01", "G", "G0123", Value("")},
                                           ModeCase{"M30", "M", "30", Value("skip")},
                                           ModeCase{"M30", "M", "31", Value()},
                                           ModeCase{"M03 M30", "M", "30", Value()},
                                           ModeCase{"G01", "M", "30", Value("")},
                                           ModeCase{"M0", "M", "skip", Value("skip")},
                                           ModeCase{"M030", "M", "30.0", Value("skip")},
                                           ModeCase{"(M30)M5", "M", "30", Value()},
                                           ModeCase{"P0100", "P", "string", Value("0100")}));

TEST(NcWordEntries, ConvertTheirArgumentsToText) {
  Value line("M98 P1001"), address("P");
  EXPECT_EQ(CallEntry("NcWordText", {&line, &address}), Value("1001"));
  EXPECT_EQ(CallEntry("NcWordValue", {&line, &address}), Value("1001"));
  Value mode("value");
  EXPECT_EQ(CallEntry("NcWord", {&line, &address, &mode}), Value("1001"));
  // A number in the line's cell is read as its text.
  Value number(891.0);
  // An empty Value becomes an empty address, which matches nothing, so the result is an empty text
  // and not an error.
  Value empty;
  EXPECT_EQ(CallEntry("NcWordText", {&number, &empty}), Value(""));
  // The mode arrives as the number 30 instead of a text, and still matches the word of M30.
  Value m("M"), thirty(30.0), m30("M30");
  EXPECT_EQ(CallEntry("NcWord", {&m30, &m, &thirty}), Value("skip"));
}

// An error value or an array cannot become text, whichever argument it stands in. The entry hands
// back a cell error in that case and lets no exception out to the caller.
TEST(NcWordEntries, ArgumentsThatAreNoTextGiveTheCellError) {
  Value error = Value::Error(2042), address("P"), line("P1");
  ExpectCellError(CallEntry("NcWordText", {&error, &address}));
  ExpectCellError(CallEntry("NcWordValue", {&line, &error}));
  Value array(ValueArray::FromList({Value("P1")}));
  Value mode("value");
  ExpectCellError(CallEntry("NcWord", {&array, &address, &mode}));
}

TEST(NcWordEntries, SelfCheckIsACommand) {
  const EntryDescriptor* entry = EntryTable::Find("TestNcWordValue");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->kind, EntryKind::Command);
  // An empty forms string means the command takes no arguments, which is why invoke can be given
  // null pointers below.
  EXPECT_STREQ(entry->forms, "");
  entry->invoke(nullptr, nullptr);
  EXPECT_EQ(GH::NcWordValue("P891", "P"), "891");
}

// Compared with the recorded prompt byte for byte, so a change to the message's wording has to be
// made here too.
constexpr const char* kDuplicate = "位置決めのGコードが重複しています";

// A fresh fixture is built for each test, so the host is bound anew and its list of boxes starts
// empty.
class NcWordMotionCodes : public ::testing::Test {
 protected:
  testing::MessageHost host;
  void ExpectOneDuplicateMessage() {
    // ASSERT leaves this helper before shown[0] is read from an empty vector. It returns only from
    // the helper; the calling test goes on.
    ASSERT_EQ(host.dialogs.shown.size(), 1u);
    EXPECT_EQ(host.dialogs.shown[0].prompt, kDuplicate);
    EXPECT_EQ(host.dialogs.shown[0].buttons, host::kMsgOkOnly);
    EXPECT_TRUE(host.dialogs.shown[0].defaultTitle);
  }
};

TEST_F(NcWordMotionCodes, TwoMotionCodesWarnOnceAndReturnTheLast) {
  EXPECT_EQ(GH::NcWord("G00 G01 X1", "G", "G0123"), Value(1.0));
  ExpectOneDuplicateMessage();
}

// The third motion code brings no second box. G90 comes last and is no motion code, so the result
// is an empty text although the warning was shown.
TEST_F(NcWordMotionCodes, ThreeMotionCodesStillWarnOnlyOnce) {
  EXPECT_EQ(GH::NcWord("G00 G01 G02 G90", "G", "G0123"), Value(""));
  ExpectOneDuplicateMessage();
}

TEST_F(NcWordMotionCodes, OneMotionCodeShowsNothing) {
  EXPECT_EQ(GH::NcWord("G90 G01", "G", "G0123"), Value(1.0));
  EXPECT_EQ(GH::NcWord("G01 G90", "G", "G0123"), Value(""));
  // G02 stands in a comment and is not counted, so this line has one motion code and gives no
  // warning.
  EXPECT_EQ(GH::NcWord("G03(G02)", "G", "G0123"), Value(3.0));
  EXPECT_TRUE(host.dialogs.shown.empty());
}

// The count of one also shows that a call through the entry does not run the reader twice.
TEST_F(NcWordMotionCodes, EntryWarnsOnceAndReturnsTheValue) {
  Value line("G00 G01 X1"), address("G"), mode("G0123");
  EXPECT_EQ(CallEntry("NcWord", {&line, &address, &mode}), Value(1.0));
  ExpectOneDuplicateMessage();
}

}  // namespace
}  // namespace palvex
