/*
 * Checks how a process name leads to a worksheet cell holding an equivalent-gear flag or a taper
 * angle. The first test removes the bound host, so a process that reads a cell fails and one with
 * a fixed answer does not. The fixture tests then fill the cells of a TestHost workbook and
 * compare what comes back directly, through the entries and through a sheet formula.
 */
#include <gtest/gtest.h>

#include "geometry/process_formulas.h"
#include "geometry/tests/entry_call.h"
#include "headless/test_host.h"
#include "runtime/runtime_error.h"

namespace palvex {
namespace {

namespace PF = ProcessFormulas;
using testing::CallEntry;
using testing::ExpectCellError;

// Without a bound host any read of a cell fails: these processes must read none.
TEST(ProcessToolDataWithoutHost, ProcessesWithoutAToolCellReadNothing) {
  // The binding is saved and put back by hand. The checks in between are EXPECT because an ASSERT
  // would leave the test early and keep the null binding for later tests.
  host::Application* before = host::BoundApplication();
  host::BoundApplication() = nullptr;
  for (const char* process : {"歯先面取り", "粗1", "粗_1", "", "エンドミル_歯面仕上げ", "エンドミル_歯底仕上げ",
                              "エンドミル_歯面粗", "ディスクカッター_歯面仕上げ "})
    EXPECT_EQ(PF::checkAlphaShift(process), "あり") << process;
  for (const char* process : {"粗1", "歯先面取り", "", "ディスクカッター_歯面粗 "})
    EXPECT_EQ(PF::ProcessTaperAngle(process), 0.0) << process;
  // The tool processes do read, and so fail here.
  EXPECT_THROW(PF::checkAlphaShift("ディスクカッター_歯面仕上げ"), RuntimeError);
  // The same kind of process gets a fixed "あり" from checkAlphaShift above, without a read, but its
  // taper angle does come from a cell.
  EXPECT_THROW(PF::ProcessTaperAngle("エンドミル_歯面粗"), RuntimeError);
  host::BoundApplication() = before;
}

class ProcessToolData : public ::testing::Test {
 protected:
  headless::TestHost host;
  // The sheets are protected, so each write lifts the protection and sets it again, leaving the
  // sheet as the code under test would find it.
  void Put(const char* codeName, const char* address, const Value& v) {
    host::Worksheet& sheet = host.SheetByCode(codeName);
    sheet.Unprotect();
    sheet.Range(address)->SetValue(v);
    sheet.Protect();
  }
};

// C29, D29 and E29 each serve one process, and the cell is converted to text: an empty cell gives
// an empty text, and 1.5 gives "1.5". An error value has no text and raises.
TEST_F(ProcessToolData, EquivalentGearFlagOfEachDiskCutterProcess) {
  Put("wsCutterGeneration", "C29", Value("なし"));
  Put("wsCutterGeneration", "D29", Value());
  Put("wsCutterGeneration", "E29", Value(1.5));
  EXPECT_EQ(PF::checkAlphaShift("ディスクカッター_歯面仕上げ"), "なし");
  EXPECT_EQ(PF::checkAlphaShift("ディスクカッター_歯底仕上げ"), "");
  EXPECT_EQ(PF::checkAlphaShift("ディスクカッター_歯面粗"), "1.5");
  Put("wsCutterGeneration", "D29", Value::Error(kCellErrorNA));
  EXPECT_THROW(PF::checkAlphaShift("ディスクカッター_歯底仕上げ"), RuntimeError);
  Value process("ディスクカッター_歯底仕上げ");
  ExpectCellError(CallEntry("checkAlphaShift", {&process}));
}

TEST_F(ProcessToolData, TaperAngleOfEachToolProcess) {
  const struct {
    const char* process;
    const char* sheet;
    const char* cell;
  } rows[] = {{"ディスクカッター_歯面仕上げ", "wsCutterGeneration", "C34"},
              {"ディスクカッター_歯底仕上げ", "wsCutterGeneration", "D34"},
              {"ディスクカッター_歯面粗", "wsCutterGeneration", "E34"},
              {"エンドミル_歯面仕上げ", "wsEndmilGeneration", "C36"},
              {"エンドミル_歯底仕上げ", "wsEndmilGeneration", "D36"},
              {"エンドミル_歯面粗", "wsEndmilGeneration", "E36"}};
  // The cells receive 1 to 6 in row order, so a process that reads another's cell gives a wrong
  // number. The counter goes back to 1 before the second loop, which must keep the same order.
  double angle = 1;
  for (const auto& row : rows) Put(row.sheet, row.cell, Value(angle++));
  angle = 1;
  for (const auto& row : rows) EXPECT_EQ(PF::ProcessTaperAngle(row.process), angle++) << row.process;

  // An empty cell counts as 0 and a text holding a number is converted, while other text raises.
  Put("wsEndmilGeneration", "E36", Value());
  EXPECT_EQ(PF::ProcessTaperAngle("エンドミル_歯面粗"), 0.0);
  Put("wsEndmilGeneration", "E36", Value("2.5"));
  EXPECT_EQ(PF::ProcessTaperAngle("エンドミル_歯面粗"), 2.5);
  Put("wsEndmilGeneration", "E36", Value("abc"));
  EXPECT_THROW(PF::ProcessTaperAngle("エンドミル_歯面粗"), RuntimeError);
  Value process("エンドミル_歯面粗");
  ExpectCellError(CallEntry("ProcessTaperAngle", {&process}));
  Value rough("粗1");
  EXPECT_EQ(CallEntry("ProcessTaperAngle", {&rough}), Value(0.0));
}

TEST_F(ProcessToolData, AdjustmentSheetShowsTheFlagThroughItsFormula) {
  Put("wsCutterGeneration", "C29", Value("なし"));
  Put("wsAdjustment", "F4", Value("ディスクカッター_歯面仕上げ"));
  host::Worksheet& adjustment = host.SheetByCode("wsAdjustment");
  // O20 gets its value from a formula, so it has to be recalculated after each change of the
  // inputs and before it is read.
  host.App().Calculate();
  EXPECT_EQ(adjustment.Range("O20")->GetValue(), Value("なし"));
  // C29 still holds "なし", so the "あり" expected next shows that this process ignores the cutter
  // sheet.
  Put("wsAdjustment", "F4", Value("エンドミル_歯面仕上げ"));
  host.App().Calculate();
  EXPECT_EQ(adjustment.Range("O20")->GetValue(), Value("あり"));
}

}  // namespace
}  // namespace palvex
