// The worksheet functions as the host calls them: by name from the entry table, with their
// argument forms; every failure comes back as the cell error 2015.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "geometry/gear.h"
#include "geometry/presence_flag.h"
#include "runtime/entry_table.h"
#include "runtime/program_constants.h"

namespace palvex {
namespace {

// One argument as the host passes it: a Double, an Integer or a host value by reference, or
// a Double by value (which the invoker also receives as a pointer).
struct Arg {
  // Separate storage for each form; only the member that the form letter selects is meaningful.
  double d = 0;
  int16_t i = 0;
  Value v;
  char form;
  Arg(double x) : d(x), form('d') {}
  // Differs from the plain constructor only in the letter, which records that the host passes the
  // number by value.
  static Arg ByValue(double x) { Arg a(x); a.form = 'D'; return a; }
  static Arg Integer(int16_t x) { Arg a(0.0); a.i = x; a.form = 'i'; return a; }
  static Arg Host(Value x) { Arg a(0.0); a.v = std::move(x); a.form = 'v'; return a; }
  // Points into this object, so the Arg must neither move nor die before the entry has been
  // called.
  void* Pointer() { return form == 'i' ? static_cast<void*>(&i) : form == 'v' ? static_cast<void*>(&v) : &d; }
};

// Takes the arguments as its own vector, whose elements stay in place until the entry returns. The
// form letters are joined and compared with the registered ones, so a test with the wrong argument
// types is reported.
Value Call(const std::string& name, std::vector<Arg> args) {
  const EntryDescriptor* e = EntryTable::Find(name);
  if (!e) {
    // An ASSERT cannot be used in a function that returns a value, so the failure is recorded and
    // an empty value returned.
    ADD_FAILURE() << "no entry " << name;
    return Value();
  }
  EXPECT_EQ(e->kind, EntryKind::Function) << name;
  std::string forms;
  std::vector<void*> pointers;
  // By reference: pointers into a copy would dangle after each pass.
  for (Arg& a : args) {
    forms += a.form;
    pointers.push_back(a.Pointer());
  }
  EXPECT_EQ(std::string(e->forms), forms) << name;
  // A start value that no test expects, so an entry that writes nothing is not mistaken for one
  // that answers empty.
  Value result = Value("untouched");
  e->invoke(&result, pointers.data());
  return result;
}

// The label tells which of the many calls failed, since the reported line lies in this helper.
void ExpectCellError(const Value& v, const std::string& what) {
  ASSERT_TRUE(v.IsError()) << what;
  EXPECT_EQ(v.AsErrorCode(), kCellErrorValue) << what;
}

using A = Arg;

TEST(GearFormulaEntries, ValuesComeBackAsHostValues) {
  EXPECT_EQ(Call("ArcCos", {A(0)}), Value(kPi15 / 2));
  EXPECT_NEAR(Call("SpanMeasurement", {A(30), A(2), A(20), A(0), A::Integer(4), A(0)}).AsDouble(), 21.5052524109046,
              1e-13);
  // This diameter goes back in below as an "OBD" figure and must return the shift 0 it was
  // computed with.
  EXPECT_NEAR(Call("OverBallDiameter", {A(30), A(2), A(20), A(0), A(3.5), A(0)}).AsDouble(), 64.9753284910353, 1e-12);
  EXPECT_NEAR(Call("BaseSpaceAngle", {A(30), A::ByValue(20), A::ByValue(0), A(0.3)}).AsDouble(), 0.060, 1e-3);
  EXPECT_NEAR(Call("ProfileShiftFromThicknessSpec",
                   {A(30), A(2), A::ByValue(20), A::ByValue(0), A(64.9753284910353), A(3.5), A::Host(Value("OBD"))})
                  .AsDouble(),
              0, 1e-12);
  // The conversion gives no answer for this kind: the result is empty, neither 0 nor an error.
  EXPECT_TRUE(Call("ProfileShiftFromThicknessSpec", {A(30), A(2), A::ByValue(20), A::ByValue(0), A(0.3), A(0),
                                                     A::Host(Value(ThicknessInputKind::kPitchArcThickness))})
                  .IsEmpty());
  // Without a helix this is 2 * cos 20 / cos 25 = 2.0737. The quantity name is case sensitive, so
  // "MN" in the next check gives an empty value.
  EXPECT_NEAR(Call("EquivalentGearForCutter", {A(2), A(20), A(0), A(25), A::Host(Value("mn")), A(0), A(30)}).AsDouble(),
              2.07367217677433, 1e-14);
  EXPECT_TRUE(Call("EquivalentGearForCutter", {A(2), A(20), A(0), A(25), A::Host(Value("MN")), A(0), A(30)}).IsEmpty());
  // A text in place of the depth comes back unchanged, so the cell shows the same "N/A".
  EXPECT_EQ(Call("MaxTipRadius", {A::Host(Value(PresenceFlag::kAbsent)), A::Host(Value("N/A")), A(0), A(0), A(0)}),
            Value("N/A"));
  // The expected number equals (pi / 2 - 2.5 * tan 20) / tan 35, that is 0.6609 / 0.7002 = 0.9438.
  EXPECT_NEAR(Call("MaxTipRadius", {A::Host(Value(PresenceFlag::kAbsent)), A::Host(Value(2.5)), A(kPi15), A(20), A(0)})
                  .AsDouble(),
              0.943821231658124, 1e-15);
  // The flag is neither of the two known texts, so no case applies and the answer is empty.
  EXPECT_TRUE(Call("MaxWholeDepth", {A::Host(Value("x")), A(2), A(20), A(2.5), A(kPi15), A(0), A(0)}).IsEmpty());
  // The zero comes back as an Integer, not a Double, and the comparison pins that kind. The same
  // holds for the lead at helix angle 0.
  EXPECT_EQ(Call("LeadAngleHalfDifference", {A(0), A(0), A(20)}), Value::Integer(0));
  EXPECT_EQ(Call("CorrectedHelixLead", {A(30), A(2), A(0), A(20), A(0), A::Host(Value("RH"))}), Value::Integer(0));
  // A number where a text is expected reads as its text.
  EXPECT_TRUE(Call("CorrectedHelixLead", {A(30), A(2), A(15), A(20), A(0), A::Host(Value(1.0))}).IsNumber());
}

// The same failures that direct calls raise as exceptions must leave an entry as an error value,
// since the host cannot receive a C++ exception.
TEST(GearFormulaEntries, FailingInputsGiveTheCellError) {
  ExpectCellError(Call("ArcSin", {A(1)}), "ArcSin 1");
  ExpectCellError(Call("ArcSin", {A(-1)}), "ArcSin -1");
  ExpectCellError(Call("ArcCos", {A(1.5)}), "ArcCos 1.5");
  ExpectCellError(Call("InverseInvolute", {A(300)}), "InverseInvolute 300");
  ExpectCellError(Call("HelixLead", {A(2), A(30), A(0)}), "HelixLead beta 0");
  ExpectCellError(Call("NormalToothThickness", {A(0), A(2), A(20), A(0), A(0)}), "NormalToothThickness z 0");
  ExpectCellError(Call("BaseSpaceAngle", {A(0), A::ByValue(20), A::ByValue(0), A(0)}), "BaseSpaceAngle z 0");
  // The diameter 50 lies inside the base circle of about 56.38; the two ball checks below use it
  // for the same reason.
  ExpectCellError(Call("ToothThicknessAtDiameter", {A(30), A(2), A(20), A(0), A(0), A(50)}), "dx below db");
  ExpectCellError(Call("ToothThicknessAtDiameter", {A(30), A(2), A(20), A(0), A(0), A(0)}), "dx 0");
  ExpectCellError(Call("FlankOffsetToShift", {A(2), A(0), A(0), A(0.1)}), "FlankOffsetToShift an 0");
  ExpectCellError(Call("ProfileShiftFromSpan", {A(30), A(2), A(0), A(0), A(21.5), A(4)}), "span an 0");
  ExpectCellError(Call("ProfileShiftFromOverBall", {A(30), A(2), A(20), A(0), A(50), A(3.5)}), "ball inside");
  ExpectCellError(Call("BallContactDiameter", {A(30), A(2), A(20), A(0), A(50), A(3.5)}), "contact inside");
  ExpectCellError(Call("SpanToothCount", {A(0), A(20), A(0), A(0.1)}), "SpanToothCount z 0");
  ExpectCellError(Call("OverBallDiameter", {A(0), A(2), A(20), A(0), A(3.5), A(0)}), "OverBallDiameter z 0");
  ExpectCellError(Call("EquivalentGearForCutter", {A(2), A(20), A(89), A(85), A::Host(Value("mn")), A(0), A(30)}),
                  "cutter angle too large");
  // Both angles are 20 degrees, so their difference vanishes.
  ExpectCellError(Call("ChamferDepthForWholeDepth", {A(2), A(20), A(2.5), A(kPi15), A(6.5), A(20)}), "a = ac");
  ExpectCellError(Call("ProtuberanceRise", {A(20), A(0), A(0.1), A(0)}), "ap 0");
  // Unlike "N/A" above, this text is not handed back but fails as a number.
  ExpectCellError(Call("MaxTipRadius", {A::Host(Value(PresenceFlag::kAbsent)), A::Host(Value("x")), A(0), A(20), A(0)}),
                  "h not a number");
  // A text argument that cannot become a text.
  ExpectCellError(Call("EquivalentGearForCutter",
                       {A(2), A(20), A(0), A(25), A::Host(Value::Error(kCellErrorNA)), A(0), A(30)}),
                  "error value as text");
  // An array has no text form, so the call fails before any kind is compared.
  ExpectCellError(Call("ProfileShiftFromThicknessSpec", {A(30), A(2), A::ByValue(20), A::ByValue(0), A(0.3), A(0),
                                                         A::Host(Value(ValueArray::OneD(0, 1)))}),
                  "array as text");
}

TEST(GearFormulaEntries, EveryFunctionIsExportedUnderItsNameWithItsForms) {
  // Each letter describes one argument in order; a capital D marks a Double passed by value.
  // Changing a parameter type in an entry must be matched here, because the host relies on these
  // forms to pass its arguments.
  const std::vector<std::pair<const char*, const char*>> table = {
      {"Involute", "d"}, {"InverseInvolute", "d"}, {"ArcCos", "d"}, {"ArcSin", "d"},
      {"TransversePressureAngle", "dd"}, {"BaseHelixAngle", "dddd"}, {"BaseHelixAngleDeg", "dd"},
      {"BaseDiameter", "dddd"}, {"BaseDiameterFromZm", "ddd"}, {"HelixLead", "ddd"}, {"BaseSpaceAngle", "dDDd"},
      {"NormalToothThickness", "ddddd"}, {"ToothThicknessAtDiameter", "dddddd"}, {"ShiftToFlankOffset", "dddd"},
      {"ShiftToNormalFlankOffset", "ddd"}, {"FlankOffsetToShift", "dddd"}, {"SpanMeasurement", "ddddid"},
      {"SpanToothCount", "dddd"}, {"ProfileShiftFromSpan", "dddddd"}, {"OverBallDiameter", "dddddd"},
      {"ProfileShiftFromOverBall", "dddddd"}, {"BallContactDiameter", "dddddd"}, {"OverBallOddToEven", "ddd"},
      {"OverBallEvenToOdd", "ddd"}, {"ProfileShiftFromNormalThickness", "ddddd"},
      {"ProfileShiftFromThicknessSpec", "ddDDddv"}, {"EquivalentGearForCutter", "ddddvdd"}, {"MaxTipRadius", "vvddd"},
      {"MaxWholeDepth", "vdddddd"}, {"ChamferDepthForWholeDepth", "dddddd"}, {"TipRadiusTangentDepth", "dd"},
      {"ProtuberanceRise", "dddd"}, {"MinProtuberanceDepth", "dddd"}, {"LeadAngleHalfDifference", "ddd"},
      {"CorrectedHelixLead", "dddddv"}};
  for (const auto& [name, forms] : table) {
    const EntryDescriptor* e = EntryTable::Find(name);
    // Stops at the first missing name, since the checks below dereference the entry.
    ASSERT_NE(e, nullptr) << name;
    EXPECT_EQ(e->kind, EntryKind::Function) << name;
    // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(e->forms, forms) << name;
  }
}

TEST(GearFormulaEntries, TheTestCommandSwallowsItsError) {
  const EntryDescriptor* e = EntryTable::Find("TestProfileShiftFromOverBall");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->kind, EntryKind::Command);
  EXPECT_STREQ(e->forms, "");
  // With no arguments and no result both pointers may be null. An error inside must end within the
  // command and not reach the caller.
  EXPECT_NO_THROW(e->invoke(nullptr, nullptr));
}

}  // namespace
}  // namespace palvex
