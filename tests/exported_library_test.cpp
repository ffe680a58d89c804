// The built library as the host sees it: loaded by path, entries called through their exports.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "headless/platform/library_loader.h"
#include "runtime/program_constants.h"

namespace palvex {
namespace {

Value CallOneDouble(const headless::LoadedLibrary& lib, const char* name, double x) {
  auto fn = reinterpret_cast<void (*)(Value*, double*)>(lib.Symbol(name));
  EXPECT_NE(fn, nullptr) << name;
  Value result;
  fn(&result, &x);
  return result;
}

TEST(ExportedLibrary, InverseInvoluteOfTheInvoluteOf20Degrees) {
  headless::LoadedLibrary lib;
  double angle = 20 * kPi15 / 180;
  Value inv = CallOneDouble(lib, "Involute", angle);
  ASSERT_EQ(inv.Kind(), ValueKind::Double);
  Value a = CallOneDouble(lib, "InverseInvolute", inv.AsDouble());
  ASSERT_EQ(a.Kind(), ValueKind::Double);
  EXPECT_NEAR(a.AsDouble(), 0.34906585043312, 1e-13);
}

TEST(ExportedLibrary, InverseInvoluteOfZeroIsTheFirstIterateWithinTolerance) {
  headless::LoadedLibrary lib;
  Value a = CallOneDouble(lib, "InverseInvolute", 0.0);
  ASSERT_EQ(a.Kind(), ValueKind::Double);
  EXPECT_NEAR(a.AsDouble(), 2.7078e-4, 1e-7);
}

TEST(ExportedLibrary, NonConvergingArgumentsGiveTheCellError) {
  headless::LoadedLibrary lib;
  for (double v : {300.0, -50.0}) {
    Value a = CallOneDouble(lib, "InverseInvolute", v);
    ASSERT_TRUE(a.IsError()) << v;
    EXPECT_EQ(a.AsErrorCode(), kCellErrorValue);
  }
}

TEST(ExportedLibrary, EntriesAreCalledThroughTheTableWithTheirForms) {
  headless::LoadedLibrary lib;
  const EntryDescriptor* e = lib.Entry("InverseInvolute");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->kind, EntryKind::Function);
  EXPECT_STREQ(e->forms, "d");
  double angle = 20 * kPi15 / 180;
  double v = std::tan(angle) - angle;
  void* args[] = {&v};
  Value r;
  e->invoke(&r, args);
  ASSERT_EQ(r.Kind(), ValueKind::Double);
  EXPECT_NEAR(r.AsDouble(), 0.34906585043312, 1e-13);
}

// Only the entries are exported: no C++ symbol of the library's internals.
TEST(ExportedLibrary, DynamicSymbolTableHoldsOnlyEntries) {
  std::string cmd = std::string("nm -D --defined-only ") + PALVEX_LIBRARY_PATH;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.c_str(), "r"), pclose);
  ASSERT_TRUE(pipe);
  char line[1024];
  int entries = 0;
  while (fgets(line, sizeof line, pipe.get())) {
    std::string s(line);
    EXPECT_EQ(s.find("_Z"), std::string::npos) << s;
    if (s.find(" T ") != std::string::npos) ++entries;
  }
  EXPECT_GE(entries, 5);
}

}  // namespace
}  // namespace palvex
