// The members each tool-section factory sets.
#include "generation/tool_section_factories.h"

#include <gtest/gtest.h>

#include <cmath>

#include "generation/endmil_cutter_generation.h"
#include "headless/headless_application.h"
#include "runtime/entry_table.h"
#include "runtime/program_constants.h"

namespace palvex::generation {
namespace {

// Computes in plain double with std::tan, independently of the runtime's Real arithmetic.
double Tan(double degrees) { return std::tan(degrees * Constants().piOver180); }

// The factories write to program-wide state and show messages through the bound host. SetUp
// therefore binds a fresh application and resets the state, so that no section or abort flag
// carries over from the test before.
struct Factories : ::testing::Test {
  headless::HeadlessApplication app;
  void SetUp() override {
    host::BoundApplication() = &app;
    GenerationState() = EndmilCutterGenerationState{};
  }
  // Needs a section already stored, since the pointer is dereferenced unchecked. The reference is
  // good while something still owns that section.
  const ToolShape& Section() { return *GenerationState().toolSection; }
};

TEST_F(Factories, EndMillWithAShoulder) {
  BuildEndmilToolShape(0.3, 0, 10, 5, 15, 30, 6, 8);
  const ToolShape& t = Section();
  // The tip width 0 selects the round tip: 0.503 + 1.763 = 2.267. The shoulder then ends near 5 +
  // 1.867 / tan 30 = 8.233.
  const double w = 2 * 0.3 * std::tan((90 - 10) * Constants().piOver180 / 2) + 2 * 5 * Tan(10);
  EXPECT_EQ(t.ToolKind(), "endmil");
  EXPECT_EQ(t.TaperAngle(), 10);
  EXPECT_EQ(t.NoseRadius(), 0.3);
  EXPECT_EQ(t.BodyWidth(), 6);
  EXPECT_EQ(t.CutLength(), 5);
  EXPECT_DOUBLE_EQ(t.ShoulderDepth(), 5 + ((6 - w) / 2) / Tan(30));
  EXPECT_EQ(t.ShaftDepth(), 15);
  EXPECT_EQ(t.ShankDepth(), 15);
  EXPECT_EQ(t.ToolRadius(), 0);
  for (double x : {t.RightShankX(), t.RightShoulderX(), t.RightEndX()}) EXPECT_EQ(x, 4);
  for (double x : {t.LeftShankX(), t.LeftShoulderX(), t.LeftEndX()}) EXPECT_EQ(x, -4);
  EXPECT_EQ(GenerationState().abortFlag, 0);
  EXPECT_TRUE(app.Dialogs().Boxes().empty());
}

TEST_F(Factories, DiskCutter) {
  BuildDiskToolShape(0.3, 1.2, 20, 5, 40, 100, 45, 20, 30);
  const ToolShape& t = Section();
  const double w = 1.2 + 2 * 5 * Tan(20);
  EXPECT_EQ(t.ToolKind(), "disk");
  EXPECT_EQ(t.ToolRadius(), 50);
  EXPECT_EQ(t.BodyWidth(), w);
  EXPECT_EQ(t.ShoulderDepth(), 5);
  // Half of 100 - 40 for the shaft, and below it half of 100 - 30 for the shank.
  EXPECT_EQ(t.ShaftDepth(), 30);
  EXPECT_EQ(t.ShankDepth(), 35);
  EXPECT_EQ(t.RightShankX(), w / 2 + 20);
  // Here the shank (30) is thinner than the shaft (40), yet the shoulder's length is still
  // subtracted: the size of the difference counts, not its sign.
  EXPECT_DOUBLE_EQ(t.RightShoulderX(), w / 2 + 20 - (10 / Tan(45)) / 2);
  EXPECT_EQ(t.RightEndX(), 70);
  EXPECT_EQ(t.LeftEndX(), -w / 2);
  EXPECT_EQ(GenerationState().abortFlag, 0);
}

TEST_F(Factories, DiskHobThroughItsEntryMakesNoChecks) {
  // A full round would be 2 * 0.5 * tan 35 = 0.700 wide, so the tip width 0.1 is one that the end
  // mill and disk factories would report.
  double noseR = 0.5, topland = 0.1, taper = 20, cutLength = 6, shaftDia = 40, cutDia = 90;
  // The entry takes one pointer per argument, in the parameter order of BuildDiskHobToolShape.
  void* args[] = {&noseR, &topland, &taper, &cutLength, &shaftDia, &cutDia};
  const EntryDescriptor* e = EntryTable::Find("BuildDiskHobToolShape");
  ASSERT_NE(e, nullptr);
  e->invoke(nullptr, args);
  const ToolShape& t = Section();
  EXPECT_EQ(t.ToolKind(), "disk_hob");
  EXPECT_EQ(t.BodyWidth(), 0.1 + 2 * 6 * Tan(20));
  EXPECT_EQ(t.ShaftDepth(), 25);
  EXPECT_EQ(t.ShankDepth(), 25);
  EXPECT_EQ(t.RightShankX(), 45);
  EXPECT_EQ(t.LeftShoulderX(), -45);
  EXPECT_EQ(t.ToolRadius(), 0);
  EXPECT_TRUE(app.Dialogs().Boxes().empty());  // a tip below the full round passes unchecked
}

TEST_F(Factories, AFailedShoulderCheckKeepsThePreviousSection) {
  BuildDiskToolShape(0.3, 0, 20, 5, 40, 100, 45, 20, 30);
  // Holding a second owner keeps the old section alive, so the pointer comparison below proves
  // that it was not replaced.
  auto before = GenerationState().toolSection;
  // Shoulder angle 0 is allowed when the shank equals the width at the cutting length, but 6 is
  // not 2.267.
  BuildEndmilToolShape(0.3, 0, 10, 5, 15, 0, 6, 8);
  EXPECT_EQ(GenerationState().toolSection, before);
  EXPECT_EQ(GenerationState().abortFlag, -1);
  ASSERT_EQ(app.Dialogs().Boxes().size(), 1u);
  EXPECT_EQ(app.Dialogs().Boxes()[0].prompt, "肩角（ash）が 0 のため形状が成立しません。\r\n描画を中止します。");
}

TEST_F(Factories, ATipWidthBelowTheFullRoundIsBuiltButStops) {
  // The round tip is 2 * 0.3 * tan 35 = 0.420 wide, so 0.1 is too narrow. The check runs after the
  // section is stored, which is why the disk is there although the flag is -1.
  BuildDiskToolShape(0.3, 0.1, 20, 5, 40, 100, 45, 20, 30);
  EXPECT_EQ(Section().ToolKind(), "disk");
  EXPECT_EQ(GenerationState().abortFlag, -1);
  ASSERT_EQ(app.Dialogs().Boxes().size(), 1u);
  EXPECT_FALSE(app.Dialogs().Boxes()[0].title.has_value());
}

}  // namespace
}  // namespace palvex::generation
