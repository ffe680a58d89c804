#pragma once
#include <algorithm>
#include <filesystem>

namespace palvex::driver {

// Whether a path lies in a folder or is the folder, compared a component at a time (so that
// /out-other is not inside /out). Both are taken as given: resolve them first.
inline bool PathInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
  const auto [f, p] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  return f == folder.end();
}

}  // namespace palvex::driver
