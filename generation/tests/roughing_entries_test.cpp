#include <gtest/gtest.h>

#include "runtime/tests/failed_commands.h"

#include "generation/roughing_paths.h"
#include "generation/roughing_state.h"
#include "generation/tests/roughing_workbook.h"
#include "runtime/entry_table.h"

namespace palvex::roughing {
namespace {

using palvex::testing_support::FailedCommands;

TEST(RoughingEntries, EveryStepIsAnEntryWithItsArgumentForms) {
  const std::pair<const char*, const char*> entries[] = {
      {"RunRoughingCalculation", "iiiii"}, {"ReadRoughingInputs", "ii"},
      {"RoughingBuildEndmilToolShape", "dddddddd"}, {"RoughingBuildDiskToolShape", "ddddddddd"},
      {"RoughingBuildDiskHobToolShape", "dddddd"}, {"UnprotectRoughingSheets", ""},
      {"ProtectRoughingSheets", ""}, {"ReadRoughingPassTable", "i"}, {"BuildToothBottomPasses", "i"},
      {"ComputeRoughingPasses", "i"}, {"BuildRoughingToolOutlines", "i"}, {"SweepRoughingSection", ""},
      {"BuildRoughingOutlinePath", ""}, {"ClearRoughingSlot", "ii"}, {"WriteRoughingResults", "iii"},
  };
  for (const auto& [name, forms] : entries) {
    const EntryDescriptor* entry = EntryTable::Find(name);
    ASSERT_TRUE(entry) << name;
    EXPECT_EQ(entry->kind, EntryKind::Command) << name;
    EXPECT_STREQ(entry->forms, forms) << name;
  }
}

TEST(RoughingEntries, TheRunEntryTakesItsArgumentsByReferenceAndLeavesThem) {
  testing::RoughingWorkbook wb;
  int16_t toolColumn = 5, resultColumn = 8, coordColumn = 5, headAngle = 90, bottomMode = 0;
  void* args[] = {&toolColumn, &resultColumn, &coordColumn, &headAngle, &bottomMode};
  EntryTable::Find("RunRoughingCalculation")->invoke(nullptr, args);
  EXPECT_FALSE(wb.Cell("粗加工加工座標", 8, 5).IsEmpty());
  EXPECT_EQ(toolColumn, 5);
  EXPECT_EQ(headAngle, 90);
  EXPECT_EQ(bottomMode, 0);
}

TEST(RoughingEntries, AStepEnteredBeforeAnyRunEndsWithItsErrorMessage) {
  testing::RoughingWorkbook wb;
  for (const char* name : {"SweepRoughingSection", "BuildRoughingOutlinePath"}) {
    EntryTable::Find(name)->invoke(nullptr, nullptr);
    EXPECT_TRUE(RoughingState().roughSectionPoints.IsEmpty()) << name;
  }
  int16_t headAngle = 0;
  void* args[] = {&headAngle};
  EntryTable::Find("ComputeRoughingPasses")->invoke(nullptr, args);
  EXPECT_EQ(FailedCommands(wb.Messages()), (std::vector<std::string>{"SweepRoughingSection", "BuildRoughingOutlinePath", "ComputeRoughingPasses"}));
}

TEST(RoughingEntries, TheDiskHobFactoryHasNoCallerButBuildsItsSection) {
  testing::RoughingWorkbook wb;
  double nose = 0.3, tip = 0.0, taper = 20.0, cut = 5.0, inner = 32.0, outer = 100.0;
  void* args[] = {&nose, &tip, &taper, &cut, &inner, &outer};
  EntryTable::Find("RoughingBuildDiskHobToolShape")->invoke(nullptr, args);
  ASSERT_TRUE(RoughingState().toolShape);
  EXPECT_EQ(RoughingState().abortFlag, 0);
}

TEST(RoughingEntries, UnloadReleasesTheRunsObjects) {
  testing::RoughingWorkbook wb;
  int16_t toolColumn = 3, resultColumn = 2, coordColumn = 2, headAngle = 0, bottomMode = 0;
  RunRoughingCalculation(toolColumn, resultColumn, coordColumn, headAngle, bottomMode);
  ASSERT_TRUE(RoughingState().gear);
  ModuleLifecycle::TerminateAll();
  EXPECT_FALSE(RoughingState().gear);
  EXPECT_FALSE(RoughingState().toolShape);
  EXPECT_TRUE(RoughingState().roughPassCoordinates.empty());
  EXPECT_TRUE(RoughingState().roughSectionPoints.IsEmpty());
}

}  // namespace
}  // namespace palvex::roughing
