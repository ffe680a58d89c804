#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The design of a user form as the template folder describes it (workbook/template/forms/
// README.md): caption, modality, controls with their design-time values, and the entries bound
// to the events of the form and of each control.
namespace palvex::headless {

// An entry bound to an event, with its arguments: literal texts, or the event's own values
// "@cancel", "@closemode", "@form" and "@control".
struct EventBinding {
  std::string entry;
  std::vector<std::string> arguments;
};

enum class ControlKind { TextBox, ComboBox, CheckBox, OptionButton, ToggleButton, Label, CommandButton, MultiPage };

// The type name of a kind as the host's TypeName gives it, and back (nullopt: no such type).
const char* ControlKindName(ControlKind kind);
std::optional<ControlKind> ControlKindFromName(const std::string& name);

// The host's default colours: the face colour of forms and buttons, the window colour of boxes.
inline constexpr int32_t kColorButtonFace = static_cast<int32_t>(0x8000000F);
inline constexpr int32_t kColorWindow = static_cast<int32_t>(0x80000005);

struct ControlDesign {
  std::string name;
  ControlKind kind = ControlKind::TextBox;
  std::string caption;
  std::optional<std::string> value;  // design-time value as written
  bool visible = true;
  bool enabled = true;
  std::optional<int32_t> backColor;
  std::string groupName;
  int32_t style = 0;
  std::vector<std::string> items;
  int32_t pages = 0;
  std::vector<int32_t> hiddenPages;
  std::map<std::string, EventBinding> events;  // "Change", "Click"
};

struct FormDesign {
  std::string name;
  std::string caption;
  bool modal = true;
  int32_t backColor = kColorButtonFace;
  std::vector<ControlDesign> controls;
  std::map<std::string, EventBinding> events;  // "Initialize", "Activate", "QueryClose", "Terminate"
};

// Reads one design file's text; an unreadable line is an error naming the file and the line.
FormDesign ParseFormDesign(const std::string& text, const std::string& fileName);

// Every *.form file of a folder, by form name. A missing folder gives no forms.
std::map<std::string, FormDesign> LoadFormDesigns(const std::string& folder);

}  // namespace palvex::headless
