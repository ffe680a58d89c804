// The passes of a finishing run are listed from the tip inwards for tools 1 and 3 and the other
// way round for tool 2, whose column runs them in the opposite order. The rotary angle C of
// flank L falls by the index angle from one pass to the next, so the tip-most pass is the one
// with the largest C. Kept apart from the run's own fixtures: it states only the order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "headless/headless_application.h"
#include "headless/workbook_template.h"
#include "runtime/entry_table.h"
#include "runtime/reset_registry.h"

namespace palvex::generation {
namespace {

struct PassOrderCase {
  const char* name;
  const char* generationTab;
  const char* coordinatesTab;
  const char* tool1;
  const char* tool2;
};
void PrintTo(const PassOrderCase& c, std::ostream* os) { *os << c.name; }

const PassOrderCase kCases[] = {
    {"EndMill", "ｴﾝﾄﾞﾐﾙ創成図", "ｴﾝﾄﾞﾐﾙ加工座標", "RunEndMillTool1", "RunEndMillTool2"},
    {"DiskCutter", "ﾃﾞｨｽｸｶｯﾀｰ創成図", "ﾃﾞｨｽｸｶｯﾀｰ加工座標", "RunCutterTool1", "RunCutterTool2"},
};

class PassOrder : public ::testing::TestWithParam<PassOrderCase> {
 protected:
  PassOrder() : app_(std::make_unique<headless::HeadlessApplication>(headless::DefaultTemplateFolder())) {
    host::BoundApplication() = app_.get();
    ResetRegistry::ResetAll();
  }
  ~PassOrder() override { host::BoundApplication() = nullptr; }

  void Run(const char* command) {
    app_->Book().Sheet(GetParam().generationTab).Select();
    const EntryDescriptor* e = EntryTable::Find(command);
    ASSERT_NE(e, nullptr) << command;
    e->invoke(nullptr, nullptr);
  }

  // Column C of flank L of a tool's coordinate block, pass by pass from row 8.
  std::vector<double> RotaryAngles(int32_t tool) {
    host::Worksheet& sheet = app_->Book().Sheet(GetParam().coordinatesTab);
    std::vector<double> angles;
    const int32_t column = 6 * (tool - 1) + 2;
    for (int32_t r = 8; sheet.Cells(r, column)->GetValue().IsNumber(); ++r)
      angles.push_back(sheet.Cells(r, column)->GetValue().AsDouble());
    return angles;
  }

  std::unique_ptr<headless::HeadlessApplication> app_;
};

TEST_P(PassOrder, ToolOneStartsAtTheTipAndToolTwoEndsThere) {
  Run(GetParam().tool1);
  Run(GetParam().tool2);
  const std::vector<double> one = RotaryAngles(1), two = RotaryAngles(2);
  ASSERT_GE(one.size(), 3u);
  for (size_t i = 1; i < one.size(); ++i) EXPECT_LT(one[i], one[i - 1]) << "tool 1, pass " << i;
  // The same tool and inputs in column 2: the same passes, last to first.
  EXPECT_EQ(two, std::vector<double>(one.rbegin(), one.rend()));
}

INSTANTIATE_TEST_SUITE_P(BothKinds, PassOrder, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace palvex::generation
