#pragma once
#include <string>
#include <vector>

#include "host/application.h"
#include "runtime/entry_table.h"

namespace palvex::headless {

// The library of this word size, loaded as the host loads it: by path, its entries found
// through the table it exports.
class LoadedLibrary {
 public:
  explicit LoadedLibrary(const std::string& path = PALVEX_LIBRARY_PATH);
  ~LoadedLibrary();
  LoadedLibrary(const LoadedLibrary&) = delete;
  LoadedLibrary& operator=(const LoadedLibrary&) = delete;

  // The exported symbol itself (nullptr when absent).
  void* Symbol(const std::string& name) const;
  // The entry of that name from the table; nullptr when the library has none.
  const EntryDescriptor* Entry(const std::string& name) const;
  const std::vector<EntryDescriptor>& Entries() const { return entries_; }

  // Raises when the library refuses the workbook, with its reason.
  void Start(host::Application& application);
  void Stop();

 private:
  void* handle_ = nullptr;
  std::vector<EntryDescriptor> entries_;
};

}  // namespace palvex::headless
