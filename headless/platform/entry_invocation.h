#pragma once
#include <vector>

#include "runtime/entry_table.h"
#include "runtime/value.h"

namespace palvex::headless {

// Calls an exported entry as the host calls a procedure: each argument converted to the form
// the entry declares (16-bit and 32-bit integers rounded half to even, Doubles, host values).
// Arguments passed by reference are written back, so that an event handler can set, say, the
// cancel flag of a closing form. A count that does not match, or a value that does not convert,
// is an error; the entry's own errors stay inside its frame. Returns a function's result.
Value InvokeEntry(const EntryDescriptor& entry, std::vector<Value>& arguments);

}  // namespace palvex::headless
