#pragma once
#include <functional>
#include <string>

#include "runtime/entry_table.h"

namespace palvex::headless {

// Finds an exported entry of the library by name; nullptr when it has none. In test programs the
// library's objects are linked in and EntryTable::Find serves; the driver resolves through the
// loaded library.
using EntryResolver = std::function<const EntryDescriptor*(const std::string&)>;

}  // namespace palvex::headless
