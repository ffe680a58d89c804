#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/entry_table.h"

namespace palvex::testing {

// Calls an exported entry through the entry table, as the host calls it: arguments as an
// array of pointers in the entry's own forms.
inline Value CallEntry(const std::string& name, std::vector<void*> args) {
  const EntryDescriptor* entry = EntryTable::Find(name);
  EXPECT_NE(entry, nullptr) << name;
  Value result = Value::Error(-1);
  if (entry) entry->invoke(&result, args.data());
  return result;
}

inline void ExpectCellError(const Value& v) {
  ASSERT_TRUE(v.IsError()) << "kind " << static_cast<int>(v.Kind());
  EXPECT_EQ(v.AsErrorCode(), kCellErrorValue);
}

}  // namespace palvex::testing
