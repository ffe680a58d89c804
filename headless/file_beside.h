#pragma once
#include <sys/types.h>

#include <string>

namespace palvex::headless {

// The folder a path names its file in ("." for a bare name).
std::string FolderOf(const std::string& path);

// A new empty file in the folder of `path` (so that a rename or a link into place stays on one
// file system), with the mode `mode` less the umask, as a file created there would have.
// Returns its descriptor and sets `created` to its name; -1 with errno on failure.
int CreateFileBeside(const std::string& path, mode_t mode, std::string& created);

// Makes a new name in the folder of `path` durable; false with errno on failure.
bool SyncFolderOf(const std::string& path);

}  // namespace palvex::headless
