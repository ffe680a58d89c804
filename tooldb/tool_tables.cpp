#include "tooldb/tool_tables.h"

#include "host/application.h"

namespace palvex::tooldb {
namespace {

namespace TR = layout::ToolRecordControls;

constexpr ToolColumn kEndMillColumns[] = {
    {"type", &TR::kTypeBox},           {"maker", &TR::kMakerBox},          {"noseR", &TR::kNoseRadius},
    {"topland", &TR::kTipWidth},       {"taperAng", &TR::kTaperAngle},     {"cutLength", &TR::kCuttingLength},
    {"shoulderAng", &TR::kShoulderAngle}, {"shankDia", &TR::kShankDiameter}, {"rotation", &TR::kSpindleSpeed},
    {"feed", &TR::kFeed},
};

constexpr ToolColumn kDiskCutterColumns[] = {
    {"type", &TR::kTypeBox},           {"maker", &TR::kMakerBox},            {"noseR", &TR::kNoseRadius},
    {"topland", &TR::kTipWidth},       {"taperAng", &TR::kTaperAngle},       {"cutLength", &TR::kCuttingLength},
    {"cutDia", &TR::kCutterDiameter},  {"shaftDia", &TR::kShaftDiameter},    {"shaftLength", &TR::kShaftLength},
    {"shoulderAng", &TR::kShoulderAngle}, {"shankDia", &TR::kShankDiameter}, {"rotation", &TR::kSpindleSpeed},
    {"feed", &TR::kFeed},
};

// Columns B, D (end mills) and F, H (disk cutters) of "DB連携保存".
const ToolTable kEndMill{"ENDMIL", TR::kEndMillForm, &layout::ToolFormControl::onEndMillForm, "エンドミル",
                         kEndMillColumns, "topland", 2, 4};
const ToolTable kDiskCutter{"DISK", TR::kDiskCutterForm, &layout::ToolFormControl::onDiskCutterForm,
                            "ディスクカッター", kDiskCutterColumns, "cutDia", 6, 8};

}  // namespace

const ToolTable& EndMillTable() { return kEndMill; }
const ToolTable& DiskCutterTable() { return kDiskCutter; }

host::Control& FormControl(const ToolTable& t, const layout::ToolFormControl& control) {
  return host::App().UserForms().Get(t.form).Controls(control.*t.onForm);
}

}  // namespace palvex::tooldb
