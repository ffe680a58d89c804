/*
 * Turns host values into the array of untyped pointers an entry expects, one form letter per
 * argument, and copies results back afterwards. All conversions precede the call, so a value that
 * fails to convert stops it before the entry runs.
 */
#include "headless/platform/entry_invocation.h"

#include <cstring>
#include <string>

#include "runtime/conversions.h"
#include "runtime/runtime_error.h"

namespace palvex::headless {

Value InvokeEntry(const EntryDescriptor& entry, std::vector<Value>& arguments) {
  const std::string forms = entry.forms ? entry.forms : "";
  if (forms.size() != arguments.size())
    RaiseError(kErrHost, std::string("\"") + entry.name + "\" takes " + std::to_string(forms.size()) +
                             " arguments, " + std::to_string(arguments.size()) + " were given.");
  // The vectors get their full size here and never grow, which keeps the addresses stored in
  // pointers valid.
  const size_t n = forms.size();
  std::vector<double> doubles(n);
  std::vector<int16_t> integers(n);
  std::vector<int32_t> longs(n);
  std::vector<void*> pointers(n);
  for (size_t i = 0; i < n; ++i) {
    switch (forms[i]) {
      // The entry works on the caller's own value, so this form needs no copy back.
      case 'v': pointers[i] = &arguments[i]; break;
      case 'd':
      case 'D': doubles[i] = vb::CDbl(arguments[i]); pointers[i] = &doubles[i]; break;
      case 'i': integers[i] = vb::CInt(arguments[i]); pointers[i] = &integers[i]; break;
      case 'l': longs[i] = vb::CLng(arguments[i]); pointers[i] = &longs[i]; break;
      default: RaiseError(kErrHost, std::string("\"") + entry.name + "\" declares an unknown argument form.");
    }
  }
  Value result;
  entry.invoke(&result, pointers.data());
  // Written back even if the entry changed nothing: 2.5 passed as 'l' returns as Long 2. 'D' is
  // converted like 'd' but leaves the argument untouched.
  for (size_t i = 0; i < n; ++i) {
    Value written;
    if (forms[i] == 'd') written = Value(doubles[i]);
    else if (forms[i] == 'i') written = Value::Integer(integers[i]);
    else if (forms[i] == 'l') written = Value::Long(longs[i]);
    else continue;
    arguments[i] = written;
  }
  return result;
}

}  // namespace palvex::headless
