#include <gtest/gtest.h>

#include "headless/headless_application.h"
#include "headless/headless_range.h"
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

TEST_F(Recalc, InstallSlotsRaiseUntilInstalled) {
  EXPECT_THROW(app.UserForms(), RuntimeError);
  EXPECT_THROW(app.Files(), RuntimeError);
  EXPECT_THROW(app.NewConnection(), RuntimeError);
  app.DebugPrint("line 1");
  EXPECT_EQ(app.DebugLines(), std::vector<std::string>{"line 1"});
}

}  // namespace
}  // namespace palvex::headless
