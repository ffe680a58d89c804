// The gear as the host drives it: created, filled and read through its entries, each taking
// the instance first; failures give 2015 from a read and nothing from a write.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/gear.h"
#include "headless/test_host.h"
#include "runtime/entry_table.h"
#include "runtime/reset_registry.h"

namespace palvex {
namespace {

// Throws on an unknown name, so the test ends with that name in the message instead of using a
// null entry.
const EntryDescriptor& Entry(const std::string& name) {
  const EntryDescriptor* e = EntryTable::Find(name);
  if (!e) throw std::runtime_error("no entry " + name);
  return *e;
}

// Puts the instance in front of the arguments, so callers list only what the member itself takes.
// The pointers must stay valid during the call, and each must point to the type its form letter
// names.
Value Read(const std::string& name, Value& gear, std::vector<void*> args = {}) {
  const EntryDescriptor& e = Entry(name);
  EXPECT_EQ(e.kind, EntryKind::Function) << name;
  args.insert(args.begin(), &gear);
  Value result;
  e.invoke(&result, args.data());
  return result;
}

// A command has no result, hence the null result pointer. The value pointer carries no type: it
// must point to a double for a number and to a Value for the thickness kind.
void Write(const std::string& name, Value& gear, void* value) {
  const EntryDescriptor& e = Entry(name);
  EXPECT_EQ(e.kind, EntryKind::Command) << name;
  void* args[] = {&gear, value};
  e.invoke(nullptr, args);
}

void ExpectError(const Value& v) {
  // A failed ASSERT leaves only this helper, not the calling test. It keeps the error code from
  // being read from a value that is no error.
  ASSERT_TRUE(v.IsError());
  EXPECT_EQ(v.AsErrorCode(), kCellErrorValue);
}

// Creation takes no arguments, so the argument array is null and the new gear arrives through the
// result pointer.
Value NewGear() {
  Value gear;
  Entry("Gear_Create").invoke(&gear, nullptr);
  return gear;
}

// Fills the seven inputs through their entries. The base diameter of this gear is about 58.13,
// which decides which diameters in the tests below succeed or fail.
void FillSheetGear(Value& gear, const char* kind, double value, double parameter) {
  double z = 30, mn = 2, an = 20, beta = 15;
  Value k(kind);
  Write("Gear_Let_TeethCount", gear, &z);
  Write("Gear_Let_NormalModule", gear, &mn);
  Write("Gear_Let_NormalPressureAngle", gear, &an);
  Write("Gear_Let_HelixAngle", gear, &beta);
  Write("Gear_Let_ThicknessKind", gear, &k);
  Write("Gear_Let_ThicknessValue", gear, &value);
  Write("Gear_Let_MeasureParameter", gear, &parameter);
}

TEST(GearEntries, CreateFillReadRelease) {
  Value gear = NewGear();
  ASSERT_TRUE(gear.IsObject());
  ASSERT_NE(gear.ObjectAs<Gear>(), nullptr);
  EXPECT_EQ(Read("Gear_Get_ThicknessKind", gear), Value(""));
  FillSheetGear(gear, ThicknessInputKind::kNormalShift, 0.3, 0);
  // Refers to the same object that the entries work on, so results can be compared exactly,
  // without a tolerance. It stays usable only while some Value holds the gear.
  const Gear& g = *gear.ObjectAs<Gear>();
  EXPECT_EQ(Read("Gear_Get_TeethCount", gear), Value(30.0));
  EXPECT_EQ(Read("Gear_Get_ThicknessKind", gear), Value(ThicknessInputKind::kNormalShift));
  EXPECT_EQ(Read("Gear_Get_PitchDiameter", gear), Value(g.PitchDiameter()));
  EXPECT_EQ(Read("Gear_Get_SpanToothCount", gear), Value(g.SpanToothCount()));
  double dp = 3.5;
  EXPECT_EQ(Read("Gear_OverBallDiameter", gear, {&dp}), Value(g.OverBallDiameter(3.5)));
  // Must be a 16-bit integer, since the form letter is "i"; the entry would misread a pointer to a
  // double.
  int16_t k = 4;
  EXPECT_EQ(Read("Gear_SpanMeasurement", gear, {&k}), Value(g.SpanMeasurement(4)));
  // This entry takes the angle as a host value, whereas Gear_FlankPoints below takes the same
  // angle as a double. Converting it back must give the shift 0.3 that was filled in.
  Value angle(g.BaseSpaceAngleDeg());
  EXPECT_NEAR(Read("Gear_ProfileShiftFromBaseSpaceAngle", gear, {&angle}).AsDouble(), 0.3, 1e-14);
  double d = 70, theta = g.BaseSpaceAngleDeg();
  EXPECT_EQ(Read("Gear_FlankPoints", gear, {&d, &theta}), Value(g.FlankPoints(70, theta)));
  EXPECT_EQ(Read("Gear_PitchWedgePoints", gear, {&d}), Value(g.PitchWedgePoints(70)));
  // The first letter stands for the instance, followed by one letter for each argument.
  EXPECT_EQ(Entry("Gear_FlankPoints").forms, std::string("vdd"));
  EXPECT_EQ(Entry("Gear_SpanMeasurement").forms, std::string("vi"));
  EXPECT_EQ(Entry("Gear_Let_ThicknessKind").forms, std::string("vv"));

  // The second reference is taken before the release, to show that releasing clears only the
  // variable passed in.
  Value held = gear;
  void* args[] = {&gear};
  Entry("Gear_Release").invoke(nullptr, args);
  EXPECT_TRUE(gear.IsNothing());
  // The variable now holds nothing, so reading through it gives the cell error instead of a crash.
  ExpectError(Read("Gear_Get_TeethCount", gear));
  EXPECT_TRUE(held.IsObject());  // another reference keeps the gear
}

// Looks up names and kinds only and calls no entry, so a renamed or dropped member shows up here
// even if no other test uses it.
TEST(GearEntries, EveryMemberHasItsEntries) {
  for (const char* name :
       {"Gear_Get_NormalPressureAngleRad", "Gear_Get_HelixAngleRad", "Gear_Get_TransversePressureAngle",
        "Gear_Get_TransversePressureAngleDeg", "Gear_Get_TransverseModule", "Gear_Get_PitchDiameter",
        "Gear_Get_BaseDiameter", "Gear_Get_BaseHelixAngle", "Gear_Get_BaseHelixAngleDeg", "Gear_Get_HelixLead",
        "Gear_Involute", "Gear_InverseInvolute", "Gear_ShiftToFlankOffset", "Gear_FlankOffsetToShift",
        "Gear_TimesCosBaseHelix", "Gear_OverCosBaseHelix", "Gear_Get_NormalProfileShift",
        "Gear_Get_TransverseProfileShift", "Gear_Get_BaseSpaceAngle", "Gear_Get_BaseSpaceAngleDeg",
        "Gear_ProfileShiftFromBaseSpaceAngle", "Gear_ToothThicknessAtDiameter", "Gear_BaseSpaceAngleAlongHelix",
        "Gear_EquivalentHelixAngle", "Gear_EquivalentNormalModule", "Gear_OverBallDiameter", "Gear_DiametralOverBall",
        "Gear_BallContactDiameter", "Gear_SpanMeasurement", "Gear_Get_SpanToothCount", "Gear_CirclePoints",
        "Gear_PitchWedgePoints", "Gear_FlankPoints", "Gear_BallCirclePoints", "Gear_BallCirclePointsHelical"})
    EXPECT_EQ(Entry(name).kind, EntryKind::Function) << name;
  // Inputs need both directions: the getter is a function and the setter a command.
  for (const char* input : {"TeethCount", "NormalModule", "NormalPressureAngle", "HelixAngle", "ThicknessKind",
                            "ThicknessValue", "MeasureParameter"}) {
    EXPECT_EQ(Entry(std::string("Gear_Get_") + input).kind, EntryKind::Function) << input;
    EXPECT_EQ(Entry(std::string("Gear_Let_") + input).kind, EntryKind::Command) << input;
  }
}

TEST(GearEntries, FailuresAreTrapped) {
  Value gear = NewGear();
  ExpectError(Read("Gear_Get_BaseHelixAngle", gear));  // the zero pitch diameter of a new gear
  // A plain number in place of the instance must fail on a read and stay unchanged on a write.
  Value notAGear(2.0);
  ExpectError(Read("Gear_Get_PitchDiameter", notAGear));
  double v = 12;
  Write("Gear_Let_TeethCount", notAGear, &v);  // returns quietly
  EXPECT_EQ(notAGear, Value(2.0));
  FillSheetGear(gear, ThicknessInputKind::kNormalShift, 0.3, 0);
  // Below the base diameter of about 58.13, where the involute flank does not exist. The same
  // variable also serves as the angle of Gear_FlankPoints.
  double small = 50;
  ExpectError(Read("Gear_FlankPoints", gear, {&small, &small}));
  ExpectError(Read("Gear_ToothThicknessAtDiameter", gear, {&small}));
  double huge = 300;
  ExpectError(Read("Gear_InverseInvolute", gear, {&huge}));
  // A text that cannot be read as a number, given where the entry takes a host value.
  Value text("abc");
  ExpectError(Read("Gear_BaseSpaceAngleAlongHelix", gear, {&text}));
}

TEST(GearEntries, UnknownKindShowsTheMessageAndResetsTheProgram) {
  // A type local to this test gives it module variables that no other test touches.
  struct Held {
    int value = 0;
  };
  headless::TestHost host;
  // A value other than the initial 0, so that the reset can be seen at the end.
  ModuleVariables<Held>().value = 7;
  Value gear = NewGear();
  // The trailing space matters: kinds are compared exactly, so "OBD " is not "OBD". Filling raises
  // nothing; the kind is judged when a result is read.
  FillSheetGear(gear, "OBD ", 68, 3.5);
  double dp = 3.5;
  ExpectError(Read("Gear_OverBallDiameter", gear, {&dp}));
  ASSERT_EQ(host.Boxes().size(), 1u);
  EXPECT_EQ(host.Boxes()[0].prompt, "歯厚入力選択が正しく有りません。\r\n処理を中止します。");
  // Back to the member's initial value, which shows that the message was followed by a reset of
  // the program's variables.
  EXPECT_EQ(ModuleVariables<Held>().value, 0);
}

}  // namespace
}  // namespace palvex
