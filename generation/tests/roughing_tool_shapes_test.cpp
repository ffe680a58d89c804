/*
 * Checks the geometry of the end mill, disk and disk hob sections straight from their builders,
 * without messages or run state. WidthAtCutEnd comes first in each case, because its result is
 * handed to the builder as the last argument and reappears in body widths, shoulder depths and
 * edge positions. Depths are measured from the tip and X positions from the tool's centre line.
 */
#include <gtest/gtest.h>

#include "generation/tool_shape_builders.h"
#include "profiles/tool_shape.h"
#include "runtime/program_constants.h"
#include "runtime/vb_math.h"

namespace palvex::toolshapes {
namespace {

// Takes the program's own factor, since a last-bit difference in it could break the exact
// comparisons.
double Rad(double degrees) { return degrees * Constants().piOver180; }

TEST(RoughingToolShapes, WidthAtCutEndStartsFromARoundTipWhenTheTipWidthIsZero) {
  // The flanks add 2 * 4 * tan 10 = 1.411 to the tip: 2.411 for the given tip width 1.0, and 1.746
  // for a round tip 0.336 wide.
  EXPECT_EQ(WidthAtCutEnd(0.2, 1.0, 10.0, 4.0), 1.0 + 2 * 4.0 * vb::Tan(Rad(10.0)));
  EXPECT_EQ(WidthAtCutEnd(0.2, 0.0, 10.0, 4.0),
            2 * 0.2 * vb::Tan((90 * Constants().piOver180 - Rad(10.0)) / 2) + 2 * 4.0 * vb::Tan(Rad(10.0)));
}

TEST(RoughingToolShapes, EndMillSection) {
  const double w = WidthAtCutEnd(0.2, 1.0, 10.0, 4.0);
  auto shape = EndmilSection(0.2, 1.0, 10.0, 4.0, 10.0, 30.0, 6.0, 7.0, w);
  ASSERT_TRUE(shape);
  EXPECT_EQ(shape->ToolKind(), "endmil");
  EXPECT_EQ(shape->BodyWidth(), 6.0);
  EXPECT_EQ(shape->ToolRadius(), 0.0);
  // The shoulder spans half the difference between body and cut end: (6 - 2.411) / 2 = 1.795,
  // divided by tan 30 gives 3.108, so it ends at about 7.108.
  EXPECT_EQ(shape->ShoulderDepth(), 4.0 + ((6.0 - w) / 2) / vb::Tan(Rad(30.0)));
  EXPECT_EQ(shape->ShaftDepth(), 10.0);
  EXPECT_EQ(shape->ShankDepth(), 10.0);
  // The right and left edges come from the drawn width 7.0, not from the body width 6.0.
  EXPECT_EQ(shape->RightShoulderX(), 3.5);
  EXPECT_EQ(shape->RightEndX(), 3.5);
  EXPECT_EQ(shape->LeftShankX(), -3.5);
  EXPECT_FALSE(TipWidthTooSmall(*shape, 1.0));
}

TEST(RoughingToolShapes, EndMillWithoutShoulderEndsItsBodyAtTheCuttingLength) {
  const double w = WidthAtCutEnd(0.2, 1.0, 10.0, 4.0);
  // With a shoulder angle of 0 the body width equals w, so the shoulder adds no depth to the
  // cutting length 4.0.
  auto shape = EndmilSection(0.2, 1.0, 10.0, 4.0, 10.0, 0.0, w, 6.0, w);
  EXPECT_EQ(shape->ShoulderDepth(), 4.0);
  EXPECT_EQ(shape->BodyWidth(), w);
}

TEST(RoughingToolShapes, DiskCutterSection) {
  const double w = WidthAtCutEnd(0.3, 1.2, 15.0, 4.5);
  auto shape = DiskSection(0.3, 1.2, 15.0, 4.5, 27.0, 80.0, 45.0, 10.0, 40.0, w);
  EXPECT_EQ(shape->ToolKind(), "disk");
  EXPECT_EQ(shape->ToolRadius(), 40.0);
  EXPECT_EQ(shape->BodyWidth(), w);
  EXPECT_EQ(shape->ShoulderDepth(), 4.5);
  // Depths are half the differences from the cutting diameter 80: (80 - 27) / 2 = 26.5 for the
  // shaft and (80 - 40) / 2 = 20 for the shank.
  EXPECT_EQ(shape->ShaftDepth(), 26.5);
  EXPECT_EQ(shape->ShankDepth(), 20.0);
  EXPECT_EQ(shape->RightShankX(), w / 2 + 10.0);
  // The 13.0 is the shank diameter 40 less the shaft diameter 27, halved to get the step on one
  // side.
  EXPECT_EQ(shape->RightShoulderX(), (w / 2 + 10.0) - (13.0 / vb::Tan(Rad(45.0))) / 2);
  // Half the cutting diameter plus the shaft length: 40 + 10.
  EXPECT_EQ(shape->RightEndX(), 50.0);
  EXPECT_EQ(shape->LeftEndX(), -w / 2);
  EXPECT_EQ(shape->LeftShoulderX(), -w / 2);
}

TEST(RoughingToolShapes, DiskHobSection) {
  const double w = WidthAtCutEnd(0.3, 0.0, 20.0, 5.0);
  auto shape = DiskHobSection(0.3, 0.0, 20.0, 5.0, 32.0, 100.0, w);
  EXPECT_EQ(shape->ToolKind(), "disk_hob");
  EXPECT_EQ(shape->BodyWidth(), w);
  // Half of 100 - 32; the edges at 50 and -50 are half the cutting diameter.
  EXPECT_EQ(shape->ShaftDepth(), 34.0);
  EXPECT_EQ(shape->ShankDepth(), 34.0);
  EXPECT_EQ(shape->RightShoulderX(), 50.0);
  EXPECT_EQ(shape->LeftEndX(), -50.0);
  EXPECT_EQ(shape->ToolRadius(), 0.0);
}

TEST(RoughingToolShapes, TipWidthBelowARoundTipIsTooSmall) {
  auto shape = EndmilSection(0.2, 0.3, 10.0, 4.0, 10.0, 30.0, 6.0, 6.0, WidthAtCutEnd(0.2, 0.3, 10.0, 4.0));
  EXPECT_TRUE(TipWidthTooSmall(*shape, 0.3));    // a round tip is 2 * 0.2 * tan 40 = 0.336 wide
  EXPECT_FALSE(TipWidthTooSmall(*shape, 0.0));   // 0 is the round tip itself
}

}  // namespace
}  // namespace palvex::toolshapes
