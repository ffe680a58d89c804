/*
 * Tests the sheet's formula evaluator, both by calling EvaluateFormula and through cells that hold
 * formulas. The fixture builds an application with three sheets of known values, and Eval computes
 * on Main, so an address without a sheet name means a cell there. Functions registered at the top
 * of the file report what the evaluator handed to them, and the resolver passed to Eval decides
 * which library functions a formula can find. Errors of evaluation come back as cell error values,
 * while setting an unreadable formula throws.
 */
#include "headless/cells/formula_evaluator.h"

#include <gtest/gtest.h>

#include "geometry/gear_formulas.h"
#include "headless/cells/cell_errors.h"
#include "headless/headless_application.h"
#include "headless/test_host.h"
#include "runtime/conversions.h"
#include "runtime/entry_table.h"

using palvex::Value;

// Worksheet functions of this test only: they tell what the evaluator handed them.
static void FormulaTestDescribe(Value* result, Value* v) {
  // A block reference arrives as a Range object, a cell holding an error as an error value, and a
  // single cell or a computed result as a plain value. The first word of the text tells which of
  // them it was.
  palvex::RunFunctionFrame(result, [&] {
    if (v->IsObject()) {
      const auto range = v->ObjectAs<palvex::host::Range>();
      return Value("range " + std::to_string(range->RowCount()) + "x" + std::to_string(range->ColumnCount()) + " at " +
                   std::to_string(range->Row()) + "," + std::to_string(range->Column()));
    }
    if (v->IsError()) return Value("error " + std::to_string(v->AsErrorCode()));
    return Value("value " + palvex::vb::CStr(*v));
  });
}
PALVEX_REGISTER_FUNCTION(FormulaTestDescribe);

// Takes a 16-bit and a 32-bit integer by pointer and a double by value. The weights keep the three
// apart in one number: 2, 7 and 0.25 give 20000 + 70 + 0.25 = 20070.25.
static void FormulaTestForms(Value* result, int16_t* i, int32_t* l, double d) {
  palvex::RunFunctionFrame(result, [&] { return Value(*i * 10000.0 + *l * 10.0 + d); });
}
PALVEX_REGISTER_FUNCTION(FormulaTestForms);

// A list shows its first element in a cell; a 16-bit integer shows as a number.
static void FormulaTestList(Value* result, double* first) {
  palvex::RunFunctionFrame(result, [&] { return Value(palvex::ValueArray::FromList({Value(*first), Value(8.0)}, 0)); });
}
PALVEX_REGISTER_FUNCTION(FormulaTestList);

static void FormulaTestInteger(Value* result) {
  palvex::RunFunctionFrame(result, [&] { return Value(int16_t{12}); });
}
PALVEX_REGISTER_FUNCTION(FormulaTestInteger);

// Registered as a command, not a function, so a formula that calls it must show the name error.
static void FormulaTestCommand() {}
PALVEX_REGISTER_COMMAND(FormulaTestCommand);

namespace palvex::headless {
namespace {

constexpr double kSheetPi = 3.14159265358979323846;

class FormulaEvaluatorTest : public ::testing::Test {
 protected:
  FormulaEvaluatorTest()
      : main_(app_.Book().AddSheet("Main", "wsMain")),
        hob_(app_.Book().AddSheet("ホブ創成図", "wsHob")),
        data_(app_.Book().AddSheet("Data", "wsData")) {
    // A4 is left out on purpose: the tests use it as their empty cell.
    Put(main_, "A1", 2.0);
    Put(main_, "A2", 3.0);
    main_.Range("A3")->SetFormula("=\"4\"");  // numeric text, as only a formula keeps it
    Put(main_, "A5", "abc");
    Put(main_, "A6", true);
    main_.Range("A7")->SetFormula("=#N/A");
    Put(main_, "B1", 1.0);
    Put(main_, "B2", 5.0);
    Put(main_, "B3", -2.0);
    Put(hob_, "C4", 20.0);
    Put(hob_, "C5", "歯直");
    Put(data_, "A1", 10.0);
  }

  static void Put(host::Worksheet& sheet, const std::string& address, const Value& v) { sheet.Range(address)->SetValue(v); }

  Value Eval(const std::string& formula, const EntryResolver& resolve = EntryTable::Find) {
    return EvaluateFormula(formula, main_, app_.Book(), resolve);
  }

  // Must stay ahead of the sheet references, which are bound to sheets of its book: members are
  // initialised in the order they are declared.
  HeadlessApplication app_;
  host::Worksheet& main_;
  host::Worksheet& hob_;
  host::Worksheet& data_;
};

struct Case {
  const char* formula;
  Value expected;
};

TEST_F(FormulaEvaluatorTest, OperatorsFollowTheHostsPrecedence) {
  // Some results differ from common programming languages. Powers group from the left, so 2^3^2 is
  // 8^2 = 64 and not 2^9; a leading minus binds tighter than ^, so -2^2 is 4. & comes after +, so
  // 1+2&3 joins 3 and 3 to "33". Text compares without regard to case, and across types numbers
  // sort before text and text before Booleans.
  const Case cases[] = {
      {"=1+2*3", 7.0},         {"=(1+2)*3", 9.0},     {"=2^3^2", 64.0},         {"=-2^2", 4.0},
      {"=2*-3", -6.0},         {"=10-4-3", 3.0},      {"=2^-1", 0.5},           {"=1/4", 0.25},
      {"=+5", 5.0},            {"= 1 + 2 ", 3.0},     {"1+1", 2.0},             {"=1.5E2+.5", 150.5},
      {"=1+2&3", "33"},        {"=\"a\"&\"b\"", "ab"}, {"=1.5&TRUE", "1.5TRUE"},  {"=1/3&\"\"", "0.333333333333333"},
      {"=\"say \"\"hi\"\"\"", "say \"hi\""},
      {"=1<2", true},          {"=2<=2", true},       {"=3>4", false},          {"=3>=4", false},
      {"=1=1", true},          {"=1<>1", false},      {"=1+1=2", true},         {"=\"x\"&1=\"x1\"", true},
      {"=\"abc\"=\"ABC\"", true}, {"=\"a\"<\"b\"", true}, {"=5<\"a\"", true},    {"=\"z\"<TRUE", true},
      {"=FALSE<TRUE", true},   {"=TRUE", true},       {"=true", true},
  };
  for (const Case& c : cases) EXPECT_EQ(Eval(c.formula), c.expected) << c.formula;
}

TEST_F(FormulaEvaluatorTest, ReferencesReadCellsOfThisAndOtherSheets) {
  // An empty cell equals both 0 and the empty text. The first SUM adds just 10 and 20: Data!A2 is
  // empty and C5 of the second block holds text.
  const Case cases[] = {
      {"=A1+A2", 5.0},
      {"=$A$1*A$2", 6.0},
      {"=A3*2", 8.0},  // numeric text computes as its number
      {"=A4+1", 1.0},  // an empty cell is 0
      {"=A6+1", 2.0},  // TRUE is 1 on the sheet
      {"=A1", 2.0},
      {"=A4", 0.0},  // an empty cell shows 0
      {"=A5", "abc"},
      {"=a1*2", 4.0},
      {"=A4=0", true},
      {"=A4=\"\"", true},
      {"=A1&\"mm\"", "2mm"},
      {"='ホブ創成図'!C4/2", 10.0},
      {"=ホブ創成図!C4/2", 10.0},
      {"='ホブ創成図'!$C$5&\"転位\"", "歯直転位"},
      {"=Data!A1*A1", 20.0},
      {"=SUM(Data!A1:A2,'ホブ創成図'!C4:C5)", 30.0},
      {"=SUM(Data!A1:Data!A2)", 10.0},
  };
  for (const Case& c : cases) EXPECT_EQ(Eval(c.formula), c.expected) << c.formula;
  // Using A3 as a number above has not changed the cell, which still holds text.
  EXPECT_EQ(main_.Range("A3")->GetValue(), Value("4"));
}

TEST_F(FormulaEvaluatorTest, TheWorkbooksFormulasRecomputeAfterChangesAndOnCalculate) {
  main_.Range("C1")->SetFormula("=Data!A1*A1+'ホブ創成図'!C4");
  // C2 and C3 read C1, so a change on another sheet has to pass through C1 to reach them. At first
  // C1 is 10 * 2 + 20 = 40, which gives "high" and 40 / 3 = 13.33.
  main_.Range("C2")->SetFormula("=IF(C1>30,\"high\",\"low\")&\"/\"&ROUND(C1/3,2)");
  main_.Range("C3")->SetFormula("=C1/Data!B1");
  EXPECT_EQ(main_.Range("C1")->GetValue(), Value(40.0));
  EXPECT_EQ(main_.Range("C2")->GetValue(), Value("high/13.33"));
  // Data!B1 is still empty and counts as 0 in the division; once it holds 4, C3 becomes 25 / 4 =
  // 6.25.
  EXPECT_EQ(main_.Range("C3")->GetValue(), Value::Error(kCellErrorDiv0));
  Put(data_, "A1", 2.5);
  Put(data_, "B1", 4.0);
  EXPECT_EQ(main_.Range("C1")->GetValue(), Value(25.0));
  EXPECT_EQ(main_.Range("C2")->GetValue(), Value("low/8.33"));
  EXPECT_EQ(main_.Range("C3")->GetValue(), Value(6.25));

  // In manual mode C1 keeps its old 25 after its input changes. Calculate then brings it to 2.5 *
  // 2 + 0 = 5, and C3 to 5 / 4 = 1.25.
  app_.SetCalculation(host::kCalculationManual);
  Put(hob_, "C4", 0.0);
  EXPECT_EQ(main_.Range("C1")->GetValue(), Value(25.0));
  app_.Calculate();
  EXPECT_EQ(main_.Range("C1")->GetValue(), Value(5.0));
  EXPECT_EQ(main_.Range("C3")->GetValue(), Value(1.25));
}

TEST(TemplateFormulas, TheHobSheetsProposalsComputeFromItsModule) {
  TestHost host;
  // The module is read from the sheet instead of being written here, so the first check holds
  // whatever module the template starts with.
  const double mn = vb::CDbl(host.Cell("ホブ創成図", "C6"));
  EXPECT_EQ(host.Cell("ホブ創成図", "F20"), Value(kSheetPi * mn / 2));
  host.SetCell("ホブ創成図", "C6", Value(4.0));
  EXPECT_EQ(host.Cell("ホブ創成図", "F21"), Value(2.25 * 4.0));
}

TEST_F(FormulaEvaluatorTest, BuiltInsByNameInAnyCase) {
  // ROUND takes halves away from zero, 2.5 to 3, and negative digits round left of the point,
  // 1234.5 to 1200. An IF without its third argument gives FALSE when the condition fails.
  // SUM(A1:A6) is 2 + 3 because the text "4" and TRUE lie in a block, whereas SUM(1,"2",TRUE)
  // counts all three values and gives 4.
  const Case cases[] = {
      {"=IF(A1>1,\"big\",\"small\")", "big"},
      {"=IF(A1>5,1)", false},
      {"=IF(A1>1,7,1/0)", 7.0},  // only the branch taken is computed
      {"=if(0,1/0,8)", 8.0},
      {"=IF(A4,1,2)", 2.0},
      {"=ROUND(2.5,0)", 3.0},
      {"=ROUND(-2.345,2)", -2.35},
      {"=ROUND(1234.5,-2)", 1200.0},
      {"=ROUNDUP(2.01,0)", 3.0},
      {"=RoundUp(-2.01,0)", -3.0},
      {"=ROUNDDOWN(-2.99,0)", -2.0},
      {"=ROUNDDOWN(0.6,4)", 0.6},
      {"=ROUND(2.567,1.9)", 2.6},  // digits truncated
      {"=PI()", kSheetPi},
      {"=SIN(PI()/2)", 1.0},
      {"=COS(0)", 1.0},
      {"=TAN(0)", 0.0},
      {"=ATAN(1)*4", kSheetPi},
      {"=SQRT(16)", 4.0},
      {"=ABS(-3)", 3.0},
      {"=RADIANS(180)", kSheetPi},
      {"=RADIANS('ホブ創成図'!C4)", 20 * kSheetPi / 180},
      {"=DEGREES(PI())", 180.0},
      {"=MIN(B1:B3)", -2.0},
      {"=MAX(B1:B3,10)", 10.0},
      {"=max(A4:A4)", 0.0},
      {"=SUM(A1:A6)", 5.0},  // texts, Booleans and empty cells of a block do not count
      {"=SUM(1,\"2\",TRUE)", 4.0},  // values written in the formula do
      {"=sum(B1:B3)", 4.0},
      {"=MIN(B1:B3,-7)", -7.0},
  };
  for (const Case& c : cases) EXPECT_EQ(Eval(c.formula), c.expected) << c.formula;
}

// The sheet's elementary functions give the same bits in both word sizes: each of these
// arguments is one where the C library of one word size misses the correct rounding.
TEST_F(FormulaEvaluatorTest, ElementaryFunctionsGiveTheSameBitsInBothWordSizes) {
  // The expected values are hexadecimal literals, which fix a double to its last bit with no
  // decimal rounding in between. The last case puts the ^ operator under the same demand.
  const Case cases[] = {
      {"=ATAN(-0.26666282882619896)", -0x1.0ada6a02ef623p-2},
      {"=ATAN(-5.874850481824164)", -0x1.66f6435c7d04fp+0},
      {"=COS(-4.2329226405160894)", -0x1.d860893d950d9p-2},
      {"=58.187562684055415^1.7", 0x1.f43e4960b08ep+9},
  };
  for (const Case& c : cases) EXPECT_EQ(Eval(c.formula), c.expected) << c.formula;
}

TEST_F(FormulaEvaluatorTest, FailingFormulasShowTheirCellError) {
  // The left operand's error wins, so A7+1/0 shows #N/A and not the division error. Text that
  // cannot be read as a formula shows the name error, as do A0 and XFE1, which lie outside a grid
  // that starts at row 1 and ends at column XFD. An unknown sheet gives the reference error
  // instead.
  const struct {
    const char* formula;
    int32_t error;
  } cases[] = {
      {"=1/0", kCellErrorDiv0},         {"=A1/A4", kCellErrorDiv0},       {"=0^-1", kCellErrorDiv0},
      {"=A5+1", kCellErrorValue},       {"=-A5", kCellErrorValue},        {"=A1:B2", kCellErrorValue},
      {"=A1:B2+1", kCellErrorValue},    {"=IF(\"x\",1,2)", kCellErrorValue}, {"=ROUND(1)", kCellErrorValue},
      {"=SUM(1,\"x\")", kCellErrorValue}, {"=PI(1)", kCellErrorValue},
      {"=A7+1", kCellErrorNA},          {"=A7&\"x\"", kCellErrorNA},      {"=SUM(A1:A7)", kCellErrorNA},
      {"=A7+1/0", kCellErrorNA},        {"=#N/A", kCellErrorNA},          {"=1+#DIV/0!", kCellErrorDiv0},
      {"=IF(A7,1,2)", kCellErrorNA},    {"=A7=1", kCellErrorNA},          {"=ABS(A7)", kCellErrorNA},
      {"=SQRT(-1)", kCellErrorNum},     {"=(-8)^(1/3)", kCellErrorNum},   {"=0^0", kCellErrorNum},
      {"=1E308*10", kCellErrorNum},
      {"=NoSuchFunction(1)", kCellErrorName}, {"=foo", kCellErrorName}, {"=FormulaTestCommand()", kCellErrorName},
      {"=1+", kCellErrorName},          {"=(1", kCellErrorName},          {"=\"abc", kCellErrorName},
      {"=", kCellErrorName},            {"=A0", kCellErrorName},          {"=XFE1+1", kCellErrorName},
      {"='Missing'!A1", kCellErrorRef}, {"=SUM(Missing!A1:B2)", kCellErrorRef},
  };
  for (const auto& c : cases) EXPECT_EQ(Eval(c.formula), Value::Error(c.error)) << c.formula;
  // Nesting and length are bounded as the host bounds them, not by the stack: every level counts,
  // a chain of operators as much as parentheses, so 4,095 terms are refused, not evaluated.
  EXPECT_EQ(Eval(std::string(300, '(') + "1" + std::string(300, ')')), Value::Error(kCellErrorName));
  // The loop ends at 8,190 characters: "=1" and 4,094 times "+1". That is within Excel's limit of
  // 8,192, so it is the depth that refuses it; the four characters added further down pass the
  // length limit too.
  std::string sum = "=1";
  while (sum.size() < 8190) sum += "+1";
  EXPECT_EQ(Eval(sum), Value::Error(kCellErrorName));
  EXPECT_THROW(CheckFormulaSyntax(sum), RuntimeError);
  EXPECT_EQ(Eval(sum + "+1+1"), Value::Error(kCellErrorName));
  std::string deep = "=1";
  // 190 operators stay within the depth bound, so the sum of 191 ones is computed. The 150 minus
  // signs below are an even number and leave 1 positive.
  for (int i = 0; i < 190; ++i) deep += "+1";
  EXPECT_EQ(Eval(deep), Value(191.0));
  EXPECT_EQ(Eval("=" + std::string(150, '-') + "(1)"), Value(1.0));
}

TEST_F(FormulaEvaluatorTest, CallsTheLibrarysEntriesInTheirArgumentForms) {
  const double angle = 20 * kSheetPi / 180;
  // The expected values come from calling GearFormulas directly, so these checks concern how
  // arguments are passed and not the involute itself.
  EXPECT_EQ(Eval("=Involute(RADIANS('ホブ創成図'!C4))"), Value(GearFormulas::Involute(angle)));
  EXPECT_EQ(Eval("=InverseInvolute(Involute(0.3))*2"), Value(GearFormulas::InverseInvolute(GearFormulas::Involute(0.3)) * 2));
  EXPECT_EQ(Eval("=Involute(A3)"), Value(GearFormulas::Involute(4)));   // numeric text converts
  EXPECT_EQ(Eval("=Involute(A4)"), Value(GearFormulas::Involute(0)));   // an empty cell is 0
  EXPECT_EQ(Eval("=Involute(A5)"), Value::Error(kCellErrorValue));      // text does not
  EXPECT_EQ(Eval("=Involute(A7)"), Value::Error(kCellErrorValue));      // nor an error value
  EXPECT_EQ(Eval("=Involute(B1:B3)"), Value::Error(kCellErrorValue));
  EXPECT_EQ(Eval("=Involute(1,2)"), Value::Error(kCellErrorValue));
  // The resolver decides how names match: the table's own lookup is exact, the host's is not.
  EXPECT_EQ(Eval("=involute(0.1)"), Value::Error(kCellErrorName));
  EXPECT_EQ(Eval("=involute(0.1)", ResolverOver(EntryTable::All())), Value(GearFormulas::Involute(0.1)));
  // An empty resolver finds no library function, which shows the name error and does not throw.
  EXPECT_EQ(Eval("=Involute(0.1)", EntryResolver{}), Value::Error(kCellErrorName));

  EXPECT_EQ(Eval("=FormulaTestForms(2.5,7,0.25)"), Value(2 * 10000.0 + 70 + 0.25));  // 2.5 -> 2 half to even
  // A6 holds TRUE, which counts as 1 in sheet arithmetic but reaches the library as -1, so the sum
  // is 40000 + 20 - 1 = 40019.
  EXPECT_EQ(Eval("=FormulaTestForms(3.5,A1,A6)"), Value(4 * 10000.0 + 20 - 1));      // TRUE is -1 to the library
  EXPECT_EQ(Eval("=FormulaTestForms(40000,1,1)"), Value::Error(kCellErrorValue));    // 16-bit overflow

  EXPECT_EQ(Eval("=FormulaTestDescribe(B1:C3)"), Value("range 3x2 at 1,2"));
  EXPECT_EQ(Eval("=FormulaTestDescribe(Data!A1:B1)"), Value("range 1x2 at 1,1"));
  EXPECT_EQ(Eval("=FormulaTestDescribe(A1)"), Value("value 2"));
  EXPECT_EQ(Eval("=FormulaTestDescribe('ホブ創成図'!C5)"), Value("value 歯直"));
  // Involute above gives #VALUE! for the same cell because its parameter must be a number; a Value
  // parameter can carry the error, and 2042 is the code of #N/A.
  EXPECT_EQ(Eval("=FormulaTestDescribe(A7)"), Value("error 2042"));  // the function sees the error itself
  EXPECT_EQ(Eval("=FormulaTestDescribe(1+1)"), Value("value 2"));
  EXPECT_EQ(Eval("=FormulaTestDescribe(\"F\"&4)"), Value("value F4"));
  EXPECT_EQ(Eval("=FormulaTestList(7)"), Value(7.0));
  EXPECT_EQ(Eval("=FormulaTestList(7)+1"), Value(8.0));
  EXPECT_EQ(Eval("=FormulaTestInteger()"), Value(12.0));
  EXPECT_EQ(Eval("=FormulaTestInteger()&\"\""), Value("12"));
}

TEST_F(FormulaEvaluatorTest, ACellRefusesAFormulaThatCannotBeRead) {
  // A good formula goes in first, so the checks at the end can show that the refused one changed
  // neither the formula nor its value, 2 * 3 = 6.
  main_.Range("D1")->SetFormula("=A1*3");
  try {
    main_.Range("D1")->SetFormula("=SUM(A1");
    FAIL() << "an unreadable formula must be refused";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), kErrHost);
  }
  EXPECT_EQ(main_.Range("D1")->GetFormula(), "=A1*3");
  EXPECT_EQ(main_.Range("D1")->GetValue(), Value(6.0));
}

TEST(FormulaSyntax, AFormulaThatCannotBeReadIsRefusedWithError1004) {
  // The check gets the text alone and no resolver, so it judges the form of the formula and not
  // whether the function exists. Arguments left empty, as in the IF below, are well formed.
  EXPECT_NO_THROW(CheckFormulaSyntax("=checkAlphaShift(F4)"));
  EXPECT_NO_THROW(CheckFormulaSyntax("=IF(A1,,)"));
  try {
    CheckFormulaSyntax("=SUM(A1");
    FAIL() << "an unreadable formula must be refused";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), kErrHost);
  }
}

}  // namespace
}  // namespace palvex::headless
