#include <gtest/gtest.h>

#include "headless/headless_application.h"
#include "headless/workbook/headless_range.h"
#include "runtime/conversions.h"
#include "runtime/runtime_error.h"

namespace palvex::headless {
namespace {

// A stand-in evaluator for "=REF+REF" and "=REF*2" formulas over cells of one sheet, counting
// its calls; enough to see when and in which order the host computes.
struct CountingEvaluator {
  int* calls;
  Value operator()(const std::string& formula, host::Worksheet& sheet, host::Workbook&, const EntryResolver&) const {
    ++*calls;
    std::string body = formula.substr(1);
    if (body == "FAIL") RaiseError(kErrDivisionByZero);
    size_t op = body.find_first_of("+*");
    auto read = [&](const std::string& ref) {
      if (auto n = vb::ParseNumber(ref)) return *n;
      return vb::CDbl(sheet.Range(ref)->GetValue());
    };
    if (op == std::string::npos) return Value(read(body));
    double a = read(body.substr(0, op)), b = read(body.substr(op + 1));
    return Value(body[op] == '+' ? a + b : a * b);
  }
};

class Recalc : public ::testing::Test {
 protected:
  Recalc() : sheet(app.Book().AddSheet("S", "wsS")) {}
  HeadlessApplication app;
  HeadlessWorksheet& sheet;
  int calls = 0;
};

TEST_F(Recalc, AutomaticModeComputesDependentsInOrder) {
  sheet.Range("A1")->SetValue(Value(2.0));
  sheet.Range("C1")->SetFormula("=B1*2");  // reads B1 before B1 has its formula
  sheet.Range("B1")->SetFormula("=A1+1");
  EXPECT_EQ(sheet.Range("C1")->GetFormula(), "=B1*2");
  app.SetFormulaEvaluator(CountingEvaluator{&calls});
  EXPECT_EQ(sheet.Range("B1")->GetValue(), Value(3.0));
  EXPECT_EQ(sheet.Range("C1")->GetValue(), Value(6.0));
  calls = 0;
  sheet.Range("A1")->SetValue(Value(10.0));
  EXPECT_EQ(sheet.Range("C1")->GetValue(), Value(22.0));
  EXPECT_EQ(calls, 2);  // each dependent once
  calls = 0;
  sheet.Range("D9")->SetValue(Value(1.0));
  EXPECT_EQ(calls, 0);  // nothing reads D9
}

TEST_F(Recalc, ManualModeWaitsForCalculate) {
  app.SetFormulaEvaluator(CountingEvaluator{&calls});
  sheet.Range("A1")->SetValue(Value(1.0));
  sheet.Range("B1")->SetFormula("=A1*2");
  app.SetCalculation(host::kCalculationManual);
  sheet.Range("A1")->SetValue(Value(5.0));
  EXPECT_EQ(sheet.Range("B1")->GetValue(), Value(2.0));
  app.Calculate();
  EXPECT_EQ(sheet.Range("B1")->GetValue(), Value(10.0));
}

TEST_F(Recalc, AFailingFormulaShowsItsCellError) {
  app.SetFormulaEvaluator(CountingEvaluator{&calls});
  sheet.Range("A1")->SetFormula("=FAIL");
  EXPECT_EQ(sheet.Range("A1")->GetValue(), Value::Error(kCellErrorValue));
  sheet.Range("A1")->SetValue(Value(1.0));
  EXPECT_EQ(sheet.Range("A1")->GetFormula(), "1");
}

std::string Cell(const char* column, int row) { return column + std::to_string(row); }

// Entered top down, each formula of a chain reads one that is not computed yet: far longer
// than the stack could recurse through, and each formula is computed at most twice.
TEST_F(Recalc, AChainOfAnyLengthComputesWithoutRecursionAndAtMostTwiceAFormula) {
  app.SetFormulaEvaluator(CountingEvaluator{&calls});
  app.SetCalculation(host::kCalculationManual);
  const int n = 5000;
  for (int i = 1; i <= n; ++i) sheet.Range(Cell("BB", i))->SetFormula("=" + Cell("BB", i + 1) + "+1");
  calls = 0;
  app.Calculate();
  EXPECT_EQ(sheet.Range("BB1")->GetValue(), Value(5000.0));
  EXPECT_LE(calls, 2 * n);
  calls = 0;
  sheet.Range(Cell("BB", n + 1))->SetValue(Value(10.0));
  app.Calculate();
  EXPECT_EQ(sheet.Range("BB1")->GetValue(), Value(5010.0));
  EXPECT_LE(calls, 2 * n);
}

// Typed top down in automatic mode, every new cell changes the whole chain above it: the work
// is those cells, each once in the order they depend on each other, not a search through every
// formula.
TEST_F(Recalc, ATopDownChainTypedInAutomaticModeCostsWhatItChanges) {
  app.SetFormulaEvaluator(CountingEvaluator{&calls});
  const int n = 600;
  for (int i = 1; i <= n; ++i) sheet.Range(Cell("C", i))->SetFormula("=" + Cell("C", i + 1) + "+1");
  EXPECT_EQ(sheet.Range("C1")->GetValue(), Value(600.0));
  EXPECT_EQ(calls, n * (n + 1) / 2);
}

// An aggregate over a block visits the cells that hold something, not all 160 million.
TEST_F(Recalc, AnAggregateOverAHugeBlockCostsWhatIsFilled) {
  sheet.Range("B2")->SetValue(Value(2.0));
  sheet.Range("XFD10000")->SetValue(Value(3.0));
  sheet.Range("C5")->SetFormula("=B2*10");
  sheet.Range("A1")->SetFormula("=SUM(B1:XFD10000)");
  EXPECT_EQ(sheet.Range("A1")->GetValue(), Value(25.0));
  sheet.Range("D7")->SetValue(Value(1.0));
  EXPECT_EQ(sheet.Range("A1")->GetValue(), Value(26.0));
  sheet.Range("E1")->SetFormula("=MAX(B1:XFD1048576)");
  EXPECT_EQ(sheet.Range("E1")->GetValue(), Value(20.0));
}

// A formula that reads itself, directly or through others, is reported once, as the host
// reports it, and its cells show what they held; nothing loops and nothing crashes.
TEST_F(Recalc, ACircularReferenceIsReportedOnce) {
  sheet.Range("A1")->SetFormula("=B1+1");
  EXPECT_TRUE(app.Dialogs().Boxes().empty());
  sheet.Range("B1")->SetFormula("=A1+1");
  ASSERT_EQ(app.Dialogs().Boxes().size(), 1u);
  EXPECT_NE(app.Dialogs().Boxes()[0].prompt.find("circular reference"), std::string::npos);
  EXPECT_EQ(app.Dialogs().Boxes()[0].buttons, 48);
  EXPECT_TRUE(sheet.Range("A1")->GetValue().IsNumber());
  EXPECT_TRUE(sheet.Range("B1")->GetValue().IsNumber());
  sheet.Range("C1")->SetValue(Value(1.0));  // the cycle is known: no second report
  EXPECT_EQ(app.Dialogs().Boxes().size(), 1u);
  sheet.Range("D1")->SetFormula("=D1*2+1");
  EXPECT_EQ(app.Dialogs().Boxes().size(), 2u);
  EXPECT_TRUE(sheet.Range("D1")->GetValue().IsNumber());
  // Broken, the chain computes again.
  sheet.Range("B1")->SetValue(Value(5.0));
  EXPECT_EQ(sheet.Range("A1")->GetValue(), Value(6.0));
}

TEST_F(Recalc, InstallSlotsRaiseUntilInstalled) {
  EXPECT_THROW(app.UserForms(), RuntimeError);
  EXPECT_THROW(app.Files(), RuntimeError);
  EXPECT_THROW(app.NewConnection(), RuntimeError);
  app.DebugPrint("line 1");
  EXPECT_EQ(app.DebugLines(), std::vector<std::string>{"line 1"});
}

}  // namespace
}  // namespace palvex::headless
