#include "headless/forms/form_design.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/runtime_error.h"

namespace palvex::headless {
namespace {

struct KindName {
  ControlKind kind;
  const char* name;
};
constexpr KindName kKinds[] = {
    {ControlKind::TextBox, "TextBox"},       {ControlKind::ComboBox, "ComboBox"},
    {ControlKind::CheckBox, "CheckBox"},     {ControlKind::OptionButton, "OptionButton"},
    {ControlKind::ToggleButton, "ToggleButton"}, {ControlKind::Label, "Label"},
    {ControlKind::CommandButton, "CommandButton"}, {ControlKind::MultiPage, "MultiPage"},
};

const char* const kFormEvents[] = {"Initialize", "Activate", "QueryClose", "Terminate"};
const char* const kControlEvents[] = {"Change", "Click"};

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// "TextBox_C{1..13}" gives TextBox_C1 .. TextBox_C13 with their numbers; a plain name itself.
std::vector<std::pair<std::string, int>> Expand(const std::string& pattern, const std::string& where) {
  const size_t open = pattern.find('{');
  if (open == std::string::npos) return {{pattern, 0}};
  const size_t close = pattern.find('}', open);
  const size_t dots = pattern.find("..", open);
  if (close == std::string::npos || dots == std::string::npos || dots > close)
    RaiseError(kErrHost, where + ": a number range is written {FIRST..LAST}");
  int first = 0, last = 0;
  try {
    first = std::stoi(pattern.substr(open + 1, dots - open - 1));
    last = std::stoi(pattern.substr(dots + 2, close - dots - 2));
  } catch (...) {
    RaiseError(kErrHost, where + ": a number range is written {FIRST..LAST}");
  }
  if (first > last || last - first > 999) RaiseError(kErrHost, where + ": bad number range");
  std::vector<std::pair<std::string, int>> out;
  for (int n = first; n <= last; ++n)
    out.push_back({pattern.substr(0, open) + std::to_string(n) + pattern.substr(close + 1), n});
  return out;
}

std::string WithNumber(std::string text, int n) {
  for (size_t at; (at = text.find("{n}")) != std::string::npos;) text.replace(at, 3, std::to_string(n));
  return text;
}

bool YesNo(const std::string& text, const std::string& where) {
  if (text == "yes") return true;
  if (text == "no") return false;
  RaiseError(kErrHost, where + ": expected yes or no, found \"" + text + "\"");
}

int32_t Number(const std::string& text, const std::string& where) {
  try {
    size_t used = 0;
    const long long v = std::stoll(text, &used, 0);
    if (used == text.size() && v >= INT32_MIN && v <= UINT32_MAX) return static_cast<int32_t>(static_cast<uint32_t>(v));
  } catch (...) {
  }
  RaiseError(kErrHost, where + ": expected a number, found \"" + text + "\"");
}

}  // namespace

const char* ControlKindName(ControlKind kind) {
  for (const auto& k : kKinds)
    if (k.kind == kind) return k.name;
  return "";
}

std::optional<ControlKind> ControlKindFromName(const std::string& name) {
  for (const auto& k : kKinds)
    if (name == k.name) return k.kind;
  return std::nullopt;
}

FormDesign ParseFormDesign(const std::string& text, const std::string& fileName) {
  FormDesign design;
  // The controls of the last "control" line, with the number each took from its range.
  std::vector<std::pair<size_t, int>> current;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  bool named = false;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string where = fileName + " line " + std::to_string(number);
    const size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos || line[start] == '#') continue;
    const std::string body = line.substr(start);
    const size_t blank = body.find(' ');
    const std::string keyword = body.substr(0, blank);
    const std::string rest = blank == std::string::npos ? "" : body.substr(blank + 1);
    if (!named && keyword != "form") RaiseError(kErrHost, where + ": the first statement is \"form NAME\"");
    if (keyword == "form") {
      if (named || rest.empty()) RaiseError(kErrHost, where + ": one \"form NAME\", first");
      design.name = rest;
      named = true;
      continue;
    }
    if (keyword == "control") {
      const auto words = Words(rest);
      if (words.size() != 2) RaiseError(kErrHost, where + ": control NAME TYPE");
      const auto kind = ControlKindFromName(words[1]);
      if (!kind) RaiseError(kErrHost, where + ": unknown control type \"" + words[1] + "\"");
      current.clear();
      for (const auto& [name, n] : Expand(words[0], where)) {
        for (const auto& c : design.controls)
          if (c.name == name) RaiseError(kErrHost, where + ": a second control named " + name);
        ControlDesign c;
        c.name = name;
        c.kind = *kind;
        if (*kind == ControlKind::TextBox || *kind == ControlKind::ComboBox) c.backColor = kColorWindow;
        design.controls.push_back(std::move(c));
        current.push_back({design.controls.size() - 1, n});
      }
      continue;
    }
    if (keyword == "on") {
      const auto words = Words(rest);
      if (words.size() < 2) RaiseError(kErrHost, where + ": on EVENT ENTRY [ARGUMENT ...]");
      const auto& events = current.empty() ? kFormEvents : kControlEvents;
      const size_t count = current.empty() ? std::size(kFormEvents) : std::size(kControlEvents);
      if (std::find(events, events + count, words[0]) == events + count)
        RaiseError(kErrHost, where + ": no event \"" + words[0] + "\" " + (current.empty() ? "of a form" : "of a control"));
      if (current.empty()) {
        design.events[words[0]] = {words[1], {words.begin() + 2, words.end()}};
      } else {
        for (const auto& [index, n] : current) {
          EventBinding b{WithNumber(words[1], n), {}};
          for (size_t i = 2; i < words.size(); ++i) b.arguments.push_back(WithNumber(words[i], n));
          design.controls[index].events[words[0]] = b;
        }
      }
      continue;
    }
    if (current.empty()) {
      if (keyword == "caption") design.caption = rest;
      else if (keyword == "modal") design.modal = YesNo(rest, where);
      else if (keyword == "backcolor") design.backColor = Number(rest, where);
      else RaiseError(kErrHost, where + ": unknown statement \"" + keyword + "\" of a form");
      continue;
    }
    for (const auto& [index, n] : current) {
      ControlDesign& c = design.controls[index];
      const std::string value = WithNumber(rest, n);
      if (keyword == "caption") c.caption = value;
      else if (keyword == "value") c.value = value;
      else if (keyword == "visible") c.visible = YesNo(value, where);
      else if (keyword == "enabled") c.enabled = YesNo(value, where);
      else if (keyword == "backcolor") c.backColor = Number(value, where);
      else if (keyword == "group") c.groupName = value;
      else if (keyword == "style") c.style = Number(value, where);
      else if (keyword == "item") c.items.push_back(value);
      else if (keyword == "pages") c.pages = Number(value, where);
      else if (keyword == "hidden-page") c.hiddenPages.push_back(Number(value, where));
      else RaiseError(kErrHost, where + ": unknown statement \"" + keyword + "\" of a control");
    }
  }
  if (!named) RaiseError(kErrHost, fileName + ": no \"form NAME\" line");
  return design;
}

std::map<std::string, FormDesign> LoadFormDesigns(const std::string& folder) {
  namespace fs = std::filesystem;
  std::map<std::string, FormDesign> designs;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return designs;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".form") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const auto& path : files) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    FormDesign design = ParseFormDesign(text.str(), path.filename().string());
    if (designs.count(design.name)) RaiseError(kErrHost, path.string() + ": a second form named " + design.name);
    designs[design.name] = std::move(design);
  }
  return designs;
}

}  // namespace palvex::headless
