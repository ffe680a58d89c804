// The rack and the tool section as the host drives them: created, filled and used through
// their entries, each taking the instance first; failures give 2015 from a read and nothing
// from a write, and a fatal stop ends the command through the program-wide reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/tests/entry_call.h"
#include "headless/test_host.h"
#include "runtime/reset_registry.h"

namespace palvex {
namespace {

using testing::CallEntry;
using testing::ExpectCellError;

Value Create(const std::string& cls) { return CallEntry(cls + "_Create", {}); }

void Let(const std::string& name, Value& object, double v) { CallEntry(name, {&object, &v}); }

Value Read(const std::string& name, Value& object, std::vector<void*> args = {}) {
  args.insert(args.begin(), &object);
  return CallEntry(name, args);
}

void FillStandardRack(Value& hob) {
  Let("HobProfile_Let_NormalModule", hob, 3);
  Let("HobProfile_Let_PressureAngle", hob, 20);
  Let("HobProfile_Let_ToothThickness", hob, 3.14159265358979 * 3 / 2);
  Let("HobProfile_Let_Addendum", hob, 3.75);
  Let("HobProfile_Let_WholeDepth", hob, 6.75);
  Let("HobProfile_Let_TipRadius", hob, 1.125);
  Value none("なし");
  CallEntry("HobProfile_Let_TipChamfer", {&hob, &none});
  CallEntry("HobProfile_Let_Protuberance", {&hob, &none});
}

TEST(ProfileEntries, EveryEntryHasItsForms) {
  struct Expected {
    const char* name;
    EntryKind kind;
    const char* forms;
  };
  for (const Expected& e : {Expected{"HobProfile_Create", EntryKind::Function, ""},
                            Expected{"HobProfile_Release", EntryKind::Command, "v"},
                            Expected{"HobProfile_Let_TipChamfer", EntryKind::Command, "vv"},
                            Expected{"HobProfile_Get_TipChamfer", EntryKind::Function, "v"},
                            Expected{"HobProfile_Validate", EntryKind::Function, "v"},
                            Expected{"HobProfile_GeneratedTooth", EntryKind::Function, "vdddddd"},
                            Expected{"HobProfile_ChamferDepthForDiameter", EntryKind::Function, "vdddd"},
                            Expected{"ToolShape_Create", EntryKind::Function, ""},
                            Expected{"ToolShape_Let_TipWidth", EntryKind::Command, "vd"},
                            Expected{"ToolShape_Outline", EntryKind::Function, "vdi"},
                            Expected{"ToolShape_OutlineAboutNoseCentre", EntryKind::Function, "vdidd"},
                            Expected{"ToolShape_RotateAboutY", EntryKind::Function, "vvd"},
                            Expected{"ToolShape_SectionCurve", EntryKind::Function, "vdd"}}) {
    const EntryDescriptor* d = EntryTable::Find(e.name);
    ASSERT_NE(d, nullptr) << e.name;
    EXPECT_EQ(d->kind, e.kind) << e.name;
    EXPECT_STREQ(d->forms, e.forms) << e.name;
  }
}

TEST(ProfileEntries, RackThroughItsEntries) {
  headless::TestHost host;
  Value hob = Create("HobProfile");
  ASSERT_TRUE(hob.IsObject());
  FillStandardRack(hob);
  EXPECT_EQ(Read("HobProfile_Get_DatumDepth", hob), Value(3.75));
  EXPECT_EQ(Read("HobProfile_Get_TipChamfer", hob), Value("なし"));
  EXPECT_EQ(Read("HobProfile_Validate", hob), Value::Integer(0));
  EXPECT_EQ(Read("HobProfile_Get_ChamferDepth", hob), Value(6.75));
  double z = 20, beta = 0, x = 0, step = 5;
  EXPECT_EQ(Read("HobProfile_GeneratedRootDiameter", hob, {&z, &beta, &x}), Value(52.5));
  EXPECT_EQ(Read("HobProfile_CheckUndercut", hob, {&z, &beta, &x}), Value("なし"));
  const Value outline = Read("HobProfile_ToothOutline", hob, {&step});
  ASSERT_TRUE(outline.IsArray());
  EXPECT_EQ(outline.AsArray().UBound(1), 39);
  // A failing member gives the cell error and leaves the rack usable.
  double zero = 0;
  ExpectCellError(Read("HobProfile_TipChamferSize", hob, {&z, &beta, &x, &zero}));
  EXPECT_EQ(Read("HobProfile_Get_DatumDepth", hob), Value(3.75));
  CallEntry("HobProfile_Release", {&hob});
  EXPECT_TRUE(hob.IsNothing());
  ExpectCellError(Read("HobProfile_Get_DatumDepth", hob));
}

TEST(ProfileEntries, ValidateShowsItsMessagesThroughTheHost) {
  headless::TestHost host;
  Value hob = Create("HobProfile");
  FillStandardRack(hob);
  Let("HobProfile_Let_TipRadius", hob, 5);
  EXPECT_EQ(Read("HobProfile_Validate", hob), Value::Integer(-1));
  EXPECT_EQ(host.Prompts(), (std::vector<std::string>{"刃先Rが大きすぎます。\r\n刃先Rを見直して下さい。",
                                                      "描画を中止します。"}));
  for (const auto& box : host.Boxes()) {
    EXPECT_EQ(box.buttons, host::kMsgOkOnly);
    EXPECT_FALSE(box.title.has_value());
  }
}

TEST(ProfileEntries, WrongOrMissingInstance) {
  Value nothing = Value::Nothing(), number(1.0), gear = CallEntry("Gear_Create", {});
  for (Value* v : {&nothing, &number, &gear}) ExpectCellError(Read("ToolShape_Get_TaperAngleRad", *v));
  ExpectCellError(CallEntry("ToolShape_Get_CutLength", {nullptr}));
  // A write to no object simply returns.
  double v = 1;
  EXPECT_NO_THROW(CallEntry("ToolShape_Let_CutLength", {&nothing, &v}));
}

struct RunState {
  int32_t pendingRows = 0;
  std::string stage;
};

// A fatal getter inside a command's member call: the message, then the reset of every module,
// and the entry returns the cell error.
TEST(ProfileEntries, FatalGetterEndsTheCommandThroughTheReset) {
  headless::TestHost host;
  RunState& state = ModuleVariables<RunState>();
  state.pendingRows = 12;
  state.stage = "outline";
  Value tool = Create("ToolShape");
  Let("ToolShape_Let_NoseRadius", tool, 1);
  Let("ToolShape_Let_TipWidth", tool, 1);  // below the fully rounded tip of 2
  ExpectCellError(Read("ToolShape_Get_TipWidth", tool));
  EXPECT_EQ(host.Prompts(), std::vector<std::string>{"仮想刃先幅が刃先フル時より小さいです。\r\n描画を中止します。"});
  EXPECT_EQ(state.pendingRows, 0);
  EXPECT_EQ(state.stage, "");
  // The tool itself is the host's and stays as it was.
  EXPECT_EQ(Read("ToolShape_Get_NoseRadius", tool), Value(1.0));
}

TEST(ProfileEntries, OutlineFlagAndPointRotationsThroughEntries) {
  headless::TestHost host;
  Value tool = Create("ToolShape");
  Let("ToolShape_Let_NoseRadius", tool, 1);
  Let("ToolShape_Let_CutLength", tool, 0.5);  // shorter than the nose
  double n = 30;
  int16_t err = 0;
  const Value placeholder = Read("ToolShape_Outline", tool, {&n, &err});
  EXPECT_EQ(err, -1);
  ASSERT_TRUE(placeholder.IsArray());
  EXPECT_EQ(placeholder.AsArray().UBound(2), 200);
  EXPECT_EQ(host.Prompts(), std::vector<std::string>{"工具の刃丈に不整合が有ります\r\n描画を中止します。"});

  Value point(ValueArray::FromList({Value(1.0), Value(2.0), Value(3.0)}));
  double angle = 90;
  const Value turned = Read("ToolShape_RotateAboutX", tool, {&point, &angle});
  ASSERT_TRUE(turned.IsArray());
  EXPECT_EQ(turned.AsArray().LBound(), 0);
  EXPECT_NEAR(turned.AsArray().At(1).AsDouble(), 3, 1e-14);
  EXPECT_NEAR(turned.AsArray().At(2).AsDouble(), -2, 1e-14);
  Value notAPoint("1,2,3");
  ExpectCellError(Read("ToolShape_RotateAboutX", tool, {&notAPoint, &angle}));
}

}  // namespace
}  // namespace palvex
