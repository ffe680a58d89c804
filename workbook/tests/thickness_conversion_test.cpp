// The tooth-thickness conversion form on the worked gear (z = 30, mn = 2, an = 20, beta = 15)
// in each kind it converts, and the conversion sheet's apply per kind.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "geometry/gear_formulas.h"
#include "layout/tests/trimmed_template.h"
#include "workbook/tests/workbook_host.h"
#include "workbook/thickness_conversion_form.h"

namespace palvex::workbook {
namespace {

namespace GF = GearFormulas;

constexpr double kPi = 3.14159265358979;
constexpr double kZ = 30, kMn = 2, kAn = 20, kBeta = 15, kXn = 0.1;

// The textbook quantities of the worked gear, written independently of the library's Gear.
double TransverseAngle() { return std::atan(std::tan(kAn * kPi / 180) / std::cos(kBeta * kPi / 180)); }
double BaseHelix() { return std::atan(std::tan(kBeta * kPi / 180) * std::cos(TransverseAngle())); }
double ShiftForTransverseStock(double s) { return s / (kMn * std::sin(TransverseAngle())); }

struct KindCase {
  const char* name;
  const char* kind;
  double finished;   // C11, the finished value for xn = 0.1
  double parameter;  // C12
  double (*cutting)(double xn);
  const char* cuttingCaption;
  const char* finishedCaption;
};
inline void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

const KindCase kKinds[] = {
    {"Normal", "歯直転位係数", kXn, 0, [](double xn) { return xn; }, "歯直転位係数(歯切時) ： ",
     "歯直転位係数(完成)   ： "},
    {"Transverse", "軸直転位係数", kXn * std::cos(kBeta * kPi / 180), 0,
     [](double xn) { return xn * std::cos(kBeta * kPi / 180); }, "軸直転位係数(歯切時) ： ", "軸直転位係数(完成)   ： "},
    {"OverBall", "OBD", GF::OverBallDiameter(kZ, kMn, kAn, kBeta, 3.5, kXn), 3.5,
     [](double xn) { return GF::OverBallDiameter(kZ, kMn, kAn, kBeta, 3.5, xn); }, "OBD(歯切時) ： ",
     "OBD(完成)   ： "},
    {"Span", "ﾏﾀｷﾞ歯厚", GF::SpanMeasurement(kZ, kMn, kAn, kBeta, 4, kXn), 4,
     [](double xn) { return GF::SpanMeasurement(kZ, kMn, kAn, kBeta, 4, xn); }, "ﾏﾀｷﾞ歯厚(歯切時) ： ",
     "ﾏﾀｷﾞ歯厚(完成)   ： "},
};

class ThicknessForm : public ::testing::TestWithParam<KindCase> {
 protected:
  WorkbookHost wb;
  void SetUp() override {
    wb.Type(kHob, "C9", Value(GetParam().kind));
    wb.Type(kHob, "C11", Value(GetParam().finished));
    wb.Type(kHob, "C12", Value(GetParam().parameter));
  }
  void OpenAndPlay(std::function<void(headless::HeadlessForm&)> play) {
    wb.play = std::move(play);
    wb.Press(kHob, "CommandButton_ThicknessForm");
    EXPECT_TRUE(wb.forms->Failures().empty()) << wb.forms->Failures().front();
    EXPECT_TRUE(wb.forms->UnresolvedEntries().empty()) << wb.forms->UnresolvedEntries().front();
  }
};

TEST_P(ThicknessForm, ConvertsTheStockAndBackAndWritesTheUnroundedValue) {
  const KindCase& c = GetParam();
  const double stock = 0.0123456789;
  // The stock measured normal to the flank: the transverse stock is larger by 1 / cos(beta b).
  const double transverse = stock / std::cos(BaseHelix());
  const double expected = c.cutting(kXn + ShiftForTransverseStock(transverse));
  OpenAndPlay([&](headless::HeadlessForm& form) {
    EXPECT_EQ(WorkbookHost::Control(form, "Label2").Caption(), c.cuttingCaption);
    EXPECT_EQ(WorkbookHost::Control(form, "Label3").Caption(), c.finishedCaption);
    EXPECT_EQ(WorkbookHost::Control(form, "Label6").Caption(), vb::Format(c.finished, "0.0000"));
    WorkbookHost::Control(form, "OptionButton1").UserInput("True");
    WorkbookHost::Control(form, "TextBox1").UserInput("0.0123456789");
    WorkbookHost::Control(form, "CommandButton1").UserClick();
    EXPECT_NEAR(ThicknessFormResults().cuttingValue, expected, 1e-11);
    EXPECT_EQ(WorkbookHost::Control(form, "TextBox2").Text(), vb::Format(expected, "0.0000"));
    EXPECT_EQ(WorkbookHost::Control(form, "Label7").Caption(), "0.0123");
    EXPECT_EQ(WorkbookHost::Control(form, "Label8").Caption(), vb::Format(transverse, "0.0000"));

    // Back from the cutting value typed in full: the same stocks.
    WorkbookHost::Control(form, "TextBox2").UserInput(vb::NumberToText(ThicknessFormResults().cuttingValue));
    WorkbookHost::Control(form, "CommandButton3").UserClick();
    EXPECT_NEAR(ThicknessFormResults().normalStock, stock, 1e-9);
    EXPECT_NEAR(ThicknessFormResults().transverseStock, transverse, 1e-9);

    // OK writes the value of the stock, not the four decimals shown.
    WorkbookHost::Control(form, "CommandButton2").UserClick();
    EXPECT_EQ(wb.Number(kHob, "C10"), ThicknessFormResults().cuttingValue);
  });
  EXPECT_NEAR(wb.Number(kHob, "C10"), expected, 1e-11);
  // Closing the form dropped its values.
  EXPECT_EQ(ThicknessFormResults().cuttingValue, 0);
  EXPECT_TRUE(wb.Sheet(kHob).ProtectContents());
}

TEST_P(ThicknessForm, TheTransverseOptionTakesTheStockAsItIs) {
  OpenAndPlay([&](headless::HeadlessForm& form) {
    WorkbookHost::Control(form, "OptionButton2").UserInput("True");
    WorkbookHost::Control(form, "TextBox1").UserInput("0.02");
    WorkbookHost::Control(form, "CommandButton1").UserClick();
    EXPECT_EQ(ThicknessFormResults().transverseStock, 0.02);
    EXPECT_NEAR(ThicknessFormResults().normalStock, 0.02 * std::cos(BaseHelix()), 1e-15);
    EXPECT_NEAR(ThicknessFormResults().cuttingValue, GetParam().cutting(kXn + ShiftForTransverseStock(0.02)),
                1e-11);
  });
}

INSTANTIATE_TEST_SUITE_P(FourKinds, ThicknessForm, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ThicknessFormRefusals, ANonNumericStockWritesNothing) {
  WorkbookHost wb;
  wb.Type(kHob, "C10", Value(0.25));
  wb.play = [](headless::HeadlessForm& form) {
    WorkbookHost::Control(form, "TextBox1").UserInput("abc");
    WorkbookHost::Control(form, "CommandButton1").UserClick();
    EXPECT_EQ(WorkbookHost::Control(form, "TextBox2").Text(), "");
    EXPECT_EQ(WorkbookHost::Control(form, "Label7").Caption(), "");
    WorkbookHost::Control(form, "CommandButton2").UserClick();
  };
  wb.Press(kHob, "CommandButton_ThicknessForm");
  EXPECT_EQ(wb.host.Prompts(), std::vector<std::string>{"取り代の値を入力してください"});
  EXPECT_EQ(wb.Number(kHob, "C10"), 0.25);
}

TEST(ThicknessFormRefusals, TheArcThicknessKindIsNotConverted) {
  WorkbookHost wb;
  wb.Type(kHob, "C9", Value("ﾋﾟｯﾁ円上円弧歯厚"));
  wb.Type(kHob, "C10", Value(3.2));
  wb.Type(kHob, "C11", Value(3.2));
  wb.play = [](headless::HeadlessForm& form) {
    WorkbookHost::Control(form, "TextBox1").UserInput("0.05");
    WorkbookHost::Control(form, "CommandButton1").UserClick();
    EXPECT_EQ(WorkbookHost::Control(form, "TextBox2").Text(), "");
    WorkbookHost::Control(form, "CommandButton2").UserClick();
  };
  wb.Press(kHob, "CommandButton_ThicknessForm");
  ASSERT_EQ(wb.host.Prompts().size(), 2u);
  EXPECT_EQ(wb.host.Prompts()[0], "この歯厚の種類は取り代から換算できません。\n処理を中止します。");
  EXPECT_EQ(wb.Number(kHob, "C10"), 3.2);
}

// The conversion sheet: its formulas express a given thickness in every kind, and the apply
// button copies the kind of F20 into "ホブ創成図".
struct ApplyCase {
  const char* name;
  const char* kind;
  const char* valueCell;
  const char* parameterCell;  // nullptr: C12 keeps its value
  const char* parameterCaption;
};
inline void PrintTo(const ApplyCase& c, std::ostream* os) { *os << c.name; }

const ApplyCase kApplies[] = {
    {"Normal", "歯直転位係数", "G11", nullptr, ""},
    {"Transverse", "軸直転位係数", "G12", nullptr, ""},
    {"OverBall", "OBD", "G13", "J13", "ﾎﾞｰﾙ径"},
    {"Span", "ﾏﾀｷﾞ歯厚", "G15", "J15", "\u3000\u3000 ﾏﾀｷﾞ枚数"},
};

class ConversionSheetApply : public ::testing::TestWithParam<ApplyCase> {};

TEST_P(ConversionSheetApply, CopiesTheFormulaResultsAndEndsOnTheHobSheet) {
  const ApplyCase& c = GetParam();
  WorkbookHost wb;
  wb.Type(kHob, "C12", Value(9.5));
  wb.Press(kHob, "CommandButton_ThicknessSheet");
  EXPECT_EQ(wb.Text(kConversion, "F20"), "歯直転位係数");
  wb.Type(kConversion, "C13", Value(kXn));
  // The sheet's own formulas, from the given coefficient.
  EXPECT_NEAR(wb.Number(kConversion, "G11"), kXn, 1e-15);
  EXPECT_NEAR(wb.Number(kConversion, "G12"), kXn * std::cos(kBeta * kPi / 180), 1e-15);
  EXPECT_NEAR(wb.Number(kConversion, "G13"), GF::OverBallDiameter(kZ, kMn, kAn, kBeta, 3.456, kXn), 1e-12);
  EXPECT_EQ(wb.Number(kConversion, "J13"), 3.456);
  EXPECT_EQ(wb.Number(kConversion, "J15"), 4);
  EXPECT_NEAR(wb.Number(kConversion, "G15"), GF::SpanMeasurement(kZ, kMn, kAn, kBeta, 4, kXn), 1e-12);

  wb.Type(kConversion, "F20", Value(c.kind));
  const double value = wb.Number(kConversion, c.valueCell);
  wb.Press(kConversion, "CommandButton_Apply");
  EXPECT_EQ(wb.Text(kHob, "C9"), c.kind);
  EXPECT_EQ(wb.Number(kHob, "C10"), value);
  EXPECT_EQ(wb.Number(kHob, "C11"), value);
  EXPECT_EQ(wb.Number(kHob, "C12"), c.parameterCell ? wb.Number(kConversion, c.parameterCell) : 9.5);
  EXPECT_EQ(wb.Text(kHob, "B12"), c.parameterCaption);
  EXPECT_EQ(wb.Sheet(kHob).Button("CommandButton_obdOnOff")->Visible(), c.kind == std::string("OBD"));
  EXPECT_EQ(wb.host.App().Calculation(), host::kCalculationAutomatic);
  EXPECT_TRUE(wb.host.App().EnableEvents());
  EXPECT_TRUE(wb.Sheet(kHob).ProtectContents());
  EXPECT_EQ(wb.Sheet(kConversion).Visible(), host::kSheetHidden);
  EXPECT_EQ(wb.host.App().ActiveSheet().Name(), kHob);
  EXPECT_EQ(wb.host.App().ActiveCell()->Address(), "$A$1");
  // F10 follows the applied value once calculation is automatic again.
  EXPECT_NEAR(wb.Number(kHob, "F10"), kXn, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(FourKinds, ConversionSheetApply, ::testing::ValuesIn(kApplies),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConversionSheetApply, AnInterruptedApplyRestoresCalculationEventsAndProtection) {
  // Without the OBD button the relabelling fails half-way.
  layout::TrimmedTemplate trimmed("sheets/wsHobGeneration.sheet", "button CommandButton_obdOnOff");
  WorkbookHost wb(trimmed.Folder());
  wb.Press(kHob, "CommandButton_ThicknessSheet");
  wb.Type(kConversion, "F20", Value("OBD"));
  wb.Press(kConversion, "CommandButton_Apply");
  EXPECT_EQ(wb.Text(kHob, "C9"), "OBD");
  EXPECT_EQ(wb.host.App().Calculation(), host::kCalculationAutomatic);
  EXPECT_TRUE(wb.host.App().EnableEvents());
  EXPECT_TRUE(wb.Sheet(kHob).ProtectContents());
}

TEST(ConversionSheet, AChangeElsewhereStampsTheFooterAndLeavesTheCaptions) {
  WorkbookHost wb;
  wb.Press(kHob, "CommandButton_ThicknessSheet");
  wb.Type(kConversion, "C13", Value(0.2));
  EXPECT_EQ(wb.Text(kConversion, "B13"), "   歯直転位係数");
  EXPECT_FALSE(wb.Text(kConversion, "I20").empty());
  EXPECT_TRUE(wb.Sheet(kConversion).ProtectContents());
  wb.Press(kConversion, "CommandButton_Leave");
  EXPECT_EQ(wb.Sheet(kConversion).Visible(), host::kSheetHidden);
  EXPECT_EQ(wb.host.App().ActiveSheet().Name(), kHob);
}

}  // namespace
}  // namespace palvex::workbook
