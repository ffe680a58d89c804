#include "runtime/entry_table.h"

#include <cstring>
#include <string>
#include <unordered_map>

#include "runtime/conversions.h"

namespace palvex {
namespace {
std::vector<EntryDescriptor>& Entries() {
  static std::vector<EntryDescriptor> entries;
  return entries;
}

// Every call from the host names its entry; the names are indexed once the table is complete.
// The first entry of a name answers, as a search of the list would.
std::unordered_map<std::string, size_t>& Index() {
  static std::unordered_map<std::string, size_t> index;
  return index;
}
}  // namespace

void EntryTable::Add(const EntryDescriptor& entry) {
  Entries().push_back(entry);
  Index().clear();
}

const std::vector<EntryDescriptor>& EntryTable::All() { return Entries(); }

const EntryDescriptor* EntryTable::Find(const std::string& name) {
  auto& index = Index();
  if (index.empty())
    for (size_t i = 0; i < Entries().size(); ++i) index.emplace(Entries()[i].name, i);
  auto found = index.find(name);
  return found == index.end() ? nullptr : &Entries()[found->second];
}

std::string TextArgument(const Value* v) {
  if (!v) RaiseError(kErrObjectVariable);
  return vb::CStr(*v);
}

}  // namespace palvex
