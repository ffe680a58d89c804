// The tool section and the rack as the host reaches them: exported symbols of the built library.
#include <gtest/gtest.h>

#include <cmath>

#include "headless/platform/library_loader.h"
#include "headless/test_host.h"

namespace palvex {
namespace {

TEST(ProfileLibrary, FatalGetterThroughTheExportedSymbol) {
  headless::TestHost host;
  headless::LoadedLibrary lib;
  lib.Start(host.App());
  auto create = reinterpret_cast<void (*)(Value*)>(lib.Symbol("ToolShape_Create"));
  auto let = reinterpret_cast<void (*)(Value*, double*)>(lib.Symbol("ToolShape_Let_NoseRadius"));
  auto letTip = reinterpret_cast<void (*)(Value*, double*)>(lib.Symbol("ToolShape_Let_TipWidth"));
  auto flat = reinterpret_cast<void (*)(Value*, Value*)>(lib.Symbol("ToolShape_Get_FlatTipWidth"));
  auto release = reinterpret_cast<void (*)(Value*)>(lib.Symbol("ToolShape_Release"));
  ASSERT_TRUE(create && let && letTip && flat && release);

  Value tool;
  create(&tool);
  ASSERT_TRUE(tool.IsObject());
  double r = 1, w = 3;
  let(&tool, &r);
  letTip(&tool, &w);
  Value result;
  flat(&result, &tool);
  ASSERT_EQ(result.Kind(), ValueKind::Double);
  EXPECT_GT(result.AsDouble(), 0);

  w = 1.5;  // below the fully rounded tip of about 2
  letTip(&tool, &w);
  flat(&result, &tool);
  ASSERT_TRUE(result.IsError());
  EXPECT_EQ(result.AsErrorCode(), kCellErrorValue);
  EXPECT_EQ(host.Prompts(), std::vector<std::string>{"仮想刃先幅が刃先フル時より小さいです。\r\n描画を中止します。"});
  release(&tool);
  EXPECT_TRUE(tool.IsNothing());
  lib.Stop();
}

TEST(ProfileLibrary, GeneratedToothThroughTheExportedSymbol) {
  headless::TestHost host;
  headless::LoadedLibrary lib;
  lib.Start(host.App());
  const EntryDescriptor* create = lib.Entry("HobProfile_Create");
  const EntryDescriptor* tooth = lib.Entry("HobProfile_GeneratedTooth");
  ASSERT_TRUE(create && tooth);
  Value hob;
  create->invoke(&hob, nullptr);
  struct Input {
    const char* name;
    double value;
  };
  for (Input in : {Input{"HobProfile_Let_NormalModule", 3}, Input{"HobProfile_Let_PressureAngle", 20},
                   Input{"HobProfile_Let_ToothThickness", 3.14159265358979 * 3 / 2}, Input{"HobProfile_Let_Addendum", 3.75},
                   Input{"HobProfile_Let_WholeDepth", 6.75}, Input{"HobProfile_Let_TipRadius", 1.125}}) {
    void* args[] = {&hob, &in.value};
    lib.Entry(in.name)->invoke(nullptr, args);
  }
  Value none("なし");
  for (const char* flag : {"HobProfile_Let_TipChamfer", "HobProfile_Let_Protuberance"}) {
    void* args[] = {&hob, &none};
    lib.Entry(flag)->invoke(nullptr, args);
  }
  double step = 5, z = 20, beta = 0, x = 0, f1 = 1, f2 = 20;
  void* args[] = {&hob, &step, &z, &beta, &x, &f1, &f2};
  Value result;
  tooth->invoke(&result, args);
  ASSERT_TRUE(result.IsArray());
  EXPECT_EQ(result.AsArray().LBound(1), 1);
  EXPECT_EQ(result.AsArray().UBound(2), 2);
  EXPECT_NEAR(result.AsArray().At(1, 2).AsDouble(), 33 * std::cos(3.14159265358979 / 20), 1e-12);
  // A zero module leaves no rolling step: the division fails and the cell error comes back.
  double zero = 0;
  void* moduleArgs[] = {&hob, &zero};
  lib.Entry("HobProfile_Let_NormalModule")->invoke(nullptr, moduleArgs);
  tooth->invoke(&result, args);
  ASSERT_TRUE(result.IsError());
  lib.Stop();
}

}  // namespace
}  // namespace palvex
