#include "tests/fuzz/fuzz_targets.h"

#include <algorithm>
#include <string>
#include <vector>

#include "driver/scenario.h"
#include "geometry/geometry_helpers.h"
#include "headless/cells/formula_evaluator.h"
#include "headless/headless_application.h"
#include "headless/workbook/headless_range.h"
#include "runtime/conversions.h"
#include "runtime/fatal_stop.h"
#include "runtime/runtime_error.h"

namespace palvex::fuzz {
namespace {

std::string Text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

// The input's lines, as many as asked for; missing ones are empty.
std::vector<std::string> Lines(const std::string& text, size_t count) {
  std::vector<std::string> lines(count);
  size_t start = 0;
  for (size_t i = 0; i < count && start <= text.size(); ++i) {
    const size_t end = i + 1 == count ? text.size() : std::min(text.find('\n', start), text.size());
    lines[i] = text.substr(start, end - start);
    start = end + 1;
  }
  return lines;
}

// A sheet with a number, a text, an error and a formula for the formulas to read.
struct FormulaSheet {
  FormulaSheet() : sheet(app.Book().AddSheet("S", "wsS")) {
    sheet.Range("B1")->SetValue(Value(2.5));
    sheet.Range("B2")->SetValue(Value("text"));
    sheet.Range("B3")->SetFormula("=1/0");
    sheet.Range("B4")->SetFormula("=B1*2");
  }
  headless::HeadlessApplication app;
  headless::HeadlessWorksheet& sheet;
};

}  // namespace

void ScenarioReader(const uint8_t* data, size_t size) {
  try {
    driver::ParseScenario(Text(data, size));
  } catch (const driver::ScenarioError&) {
  }
}

void FormulaParserAndEvaluator(const uint8_t* data, size_t size) {
  static FormulaSheet s;
  static const headless::EntryResolver none = [](const std::string&) -> const EntryDescriptor* { return nullptr; };
  const std::string formula = Text(data, size);
  headless::EvaluateFormula(formula, s.sheet, s.app.Book(), none);
  // Entered into a cell, it takes part in the recalculation with the others (cycles included).
  const char* cells[] = {"A1", "A2", "B4", "C1"};
  try {
    s.sheet.Range(cells[size % 4])->SetFormula("=" + formula);
  } catch (const RuntimeError&) {
  }
}

void NumberParsing(const uint8_t* data, size_t size) {
  const std::string text = Text(data, size);
  // Each may raise the host language's error (a number beyond a Double is an overflow).
  const auto attempt = [](auto&& convert) {
    try {
      convert();
    } catch (const RuntimeError&) {
    }
  };
  attempt([&] { vb::Val(text); });
  attempt([&] { vb::ParseNumber(text); });
  attempt([&] { vb::CDbl(Value(text)); });
  attempt([&] { vb::CInt(Value(text)); });
}

void NcWordReader(const uint8_t* data, size_t size) {
  // The reader warns through a message box: a fresh host for each input keeps the records small.
  headless::HeadlessApplication app;
  host::Application* before = host::BoundApplication();
  host::BoundApplication() = &app;
  const auto parts = Lines(Text(data, size), 3);
  try {
    GeometryHelpers::NcWord(parts[0], parts[1], parts[2]);
    GeometryHelpers::NcWordText(parts[0], parts[1]);
    GeometryHelpers::NcWordValue(parts[0], parts[1]);
  } catch (const RuntimeError&) {
  } catch (const FatalStop&) {
  }
  host::BoundApplication() = before;
}

}  // namespace palvex::fuzz
