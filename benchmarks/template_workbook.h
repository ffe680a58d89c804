#pragma once
// The repository's workbook template in a headless host, bound as the library's host, for the
// benchmarks that run commands on it.
#include <memory>

#include "headless/headless_application.h"
#include "headless/workbook_template.h"

namespace palvex::benchmarks {

struct TemplateWorkbook {
  std::unique_ptr<headless::HeadlessApplication> app =
      std::make_unique<headless::HeadlessApplication>(headless::DefaultTemplateFolder());
  TemplateWorkbook() { host::BoundApplication() = app.get(); }

  // Typed into a protected sheet as the user would after unprotecting it.
  void Put(const char* tab, const char* address, const Value& v) {
    host::Worksheet& sheet = app->Book().Sheet(tab);
    sheet.Unprotect();
    sheet.Range(address)->SetValue(v);
    sheet.Protect();
  }
};

}  // namespace palvex::benchmarks
