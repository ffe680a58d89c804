// The gear entries as the host reaches them: exported symbols of the built library.
#include <gtest/gtest.h>

#include "headless/test_host.h"
#include "headless/platform/library_loader.h"

namespace palvex {
namespace {

// Walks one gear through create, input, measurement and release. The casts bypass type checking,
// so each signature here must match its export: a result slot comes first where there is one, then
// the gear, then arguments by address.
TEST(GearLibrary, DrivenThroughItsExportedSymbols) {
  // Declared before the library, so that it is destroyed after it.
  headless::TestHost host;
  headless::LoadedLibrary lib;
  lib.Start(host.App());
  auto create = reinterpret_cast<void (*)(Value*)>(lib.Symbol("Gear_Create"));
  auto letNumber = reinterpret_cast<void (*)(Value*, double*)>(lib.Symbol("Gear_Let_TeethCount"));
  auto letModule = reinterpret_cast<void (*)(Value*, double*)>(lib.Symbol("Gear_Let_NormalModule"));
  auto letAngle = reinterpret_cast<void (*)(Value*, double*)>(lib.Symbol("Gear_Let_NormalPressureAngle"));
  auto letKind = reinterpret_cast<void (*)(Value*, Value*)>(lib.Symbol("Gear_Let_ThicknessKind"));
  auto pitch = reinterpret_cast<void (*)(Value*, Value*)>(lib.Symbol("Gear_Get_PitchDiameter"));
  auto overBall = reinterpret_cast<void (*)(Value*, Value*, double*)>(lib.Symbol("Gear_OverBallDiameter"));
  auto release = reinterpret_cast<void (*)(Value*)>(lib.Symbol("Gear_Release"));
  // Stops before a missing symbol would be called through a null pointer.
  ASSERT_TRUE(create && letNumber && letModule && letAngle && letKind && pitch && overBall && release);

  Value gear;
  create(&gear);
  ASSERT_TRUE(gear.IsObject());
  double z = 30, mn = 2, an = 20, dp = 3.5;
  letNumber(&gear, &z);
  letModule(&gear, &mn);
  letAngle(&gear, &an);
  Value result;
  pitch(&result, &gear);
  // The helix angle is never set, and the result is plainly 30 * 2.
  EXPECT_EQ(result, Value(60.0));

  // The trailing blank makes this no valid kind; the measurement then yields a cell error and a
  // single message box.
  Value kind("OBD ");
  letKind(&gear, &kind);
  overBall(&result, &gear, &dp);
  ASSERT_TRUE(result.IsError());
  EXPECT_EQ(result.AsErrorCode(), kCellErrorValue);
  ASSERT_EQ(host.Boxes().size(), 1u);
  EXPECT_EQ(host.Boxes()[0].prompt, "歯厚入力選択が正しく有りません。\r\n処理を中止します。");

  // The gear is released while the library is still started, and the caller's slot becomes
  // Nothing.
  release(&gear);
  EXPECT_TRUE(gear.IsNothing());
  lib.Stop();
}

}  // namespace
}  // namespace palvex
