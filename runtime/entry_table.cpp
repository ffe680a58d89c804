#include "runtime/entry_table.h"

#include <cstring>

#include "runtime/conversions.h"

namespace palvex {
namespace {
std::vector<EntryDescriptor>& Entries() {
  static std::vector<EntryDescriptor> entries;
  return entries;
}
}  // namespace

void EntryTable::Add(const EntryDescriptor& entry) { Entries().push_back(entry); }

const std::vector<EntryDescriptor>& EntryTable::All() { return Entries(); }

const EntryDescriptor* EntryTable::Find(const std::string& name) {
  for (const auto& e : Entries())
    if (name == e.name) return &e;
  return nullptr;
}

std::string TextArgument(const Value* v) {
  if (!v) RaiseError(kErrObjectVariable);
  return vb::CStr(*v);
}

}  // namespace palvex
