#include "tooldb/tool_tables.h"

#include "host/application.h"

namespace palvex::tooldb {
namespace {

constexpr ToolColumn kEndMillColumns[] = {
    {"type", "ComboBox2"},     {"maker", "ComboBox3"},       {"noseR", "TextBox1"},
    {"topland", "TextBox2"},   {"taperAng", "TextBox3"},     {"cutLength", "TextBox4"},
    {"shoulderAng", "TextBox5"}, {"shankDia", "TextBox6"},   {"rotation", "TextBox7"},
    {"feed", "TextBox8"},
};

constexpr ToolColumn kDiskCutterColumns[] = {
    {"type", "ComboBox2"},          {"maker", "ComboBox3"},       {"noseR", "TextBox_d1"},
    {"topland", "TextBox_d2"},      {"taperAng", "TextBox_d3"},   {"cutLength", "TextBox_d4"},
    {"cutDia", "TextBox_d5"},       {"shaftDia", "TextBox_d6"},   {"shaftLength", "TextBox_d7"},
    {"shoulderAng", "TextBox_d8"},  {"shankDia", "TextBox_d9"},   {"rotation", "TextBox_d10"},
    {"feed", "TextBox_d11"},
};

// Columns B, D (end mills) and F, H (disk cutters) of "DB連携保存".
const ToolTable kEndMill{"ENDMIL", "EndMillForm", "エンドミル", kEndMillColumns, "topland", 2, 4};
const ToolTable kDiskCutter{"DISK", "DiskCutterForm", "ディスクカッター", kDiskCutterColumns, "cutDia", 6, 8};

}  // namespace

const ToolTable& EndMillTable() { return kEndMill; }
const ToolTable& DiskCutterTable() { return kDiskCutter; }

host::Control& FormControl(const ToolTable& t, const std::string& name) {
  return host::App().UserForms().Get(t.form).Controls(name);
}

}  // namespace palvex::tooldb
