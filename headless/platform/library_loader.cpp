/*
 * Loads a shared library, copies its exported entry table and looks entries up in that copy by
 * name. The start and stop procedures are fetched as symbols when they are called, and the handle
 * stays open until destruction.
 */
#include "headless/platform/library_loader.h"

#include <dlfcn.h>

#include <cstring>

#include "runtime/runtime_error.h"

namespace palvex::headless {

LoadedLibrary::LoadedLibrary(const std::string& path) {
  // RTLD_NOW makes an unresolved function fail here and not at its first call; RTLD_LOCAL keeps
  // the library's symbols out of later lookups by others.
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) throw RuntimeError(kErrHost, std::string("cannot load the library: ") + dlerror());
  using TableFn = const EntryDescriptor* (*)(int32_t*);
  auto table = reinterpret_cast<TableFn>(Symbol("PalvexEntryTable"));
  if (!table) throw RuntimeError(kErrHost, "the library exports no entry table: " + path);
  int32_t count = 0;
  const EntryDescriptor* first = table(&count);
  entries_.assign(first, first + count);
}

LoadedLibrary::~LoadedLibrary() {
  if (handle_) dlclose(handle_);
}

void* LoadedLibrary::Symbol(const std::string& name) const { return dlsym(handle_, name.c_str()); }

const EntryDescriptor* LoadedLibrary::Entry(const std::string& name) const {
  // The first match wins, and the returned pointer lives no longer than this object.
  for (const auto& e : entries_)
    if (name == e.name) return &e;
  return nullptr;
}

void LoadedLibrary::Start(host::Application& application) {
  auto start = reinterpret_cast<const char* (*)(host::Application*)>(Symbol("PalvexStart"));
  if (!start) throw RuntimeError(kErrHost, "the library exports no start procedure");
  // A null result means acceptance; otherwise the text is the reason.
  if (const char* refusal = start(&application))
    throw RuntimeError(kErrHost, std::string("the library refused the workbook: ") + refusal);
}

void LoadedLibrary::Stop() {
  auto stop = reinterpret_cast<void (*)()>(Symbol("PalvexStop"));
  if (stop) stop();
}

}  // namespace palvex::headless
