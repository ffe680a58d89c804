#pragma once
#include <sys/types.h>

#include <string>

namespace palvex::headless {

// Files in the making are kept beside their place under new names of this form ("XXXXXX" made
// unique when they are created, exclusively, so that no existing name or link is written through).
// One that a killed run left behind is never read: the next run makes names of its own.
inline constexpr const char* kBesideName = "/.palvex-XXXXXX";

// The folder a path names its file in ("." for a bare name).
std::string FolderOf(const std::string& path);

// A new empty file in the folder of `path` (so that a rename or a link into place stays on one
// file system), with the mode `mode` less the umask, as a file created there would have.
// Returns its descriptor and sets `created` to its name; -1 with errno on failure.
int CreateFileBeside(const std::string& path, mode_t mode, std::string& created);

// A new folder in the folder of `path` that only its owner may enter, for the pieces of a file in
// the making; its name, or "" with errno on failure.
std::string CreateFolderBeside(const std::string& path);

// Makes a new name in the folder of `path` durable; false with errno on failure.
bool SyncFolderOf(const std::string& path);

// Why `path` may not be given a new content: "" when it may (it is no file yet, or a file that may
// be written), else the reason ("is not a file", "is read-only"). The rename that replaces a file
// would get past its read-only mark, which the host's own open for output refuses.
std::string WhyNotReplaceable(const std::string& path);

// Gives `path` the content `data` as a whole: written into a new file beside it, made durable,
// renamed over it and the new name made durable too (or, `Later`, by the caller's SyncFolderOf,
// once for several files of a folder). A failure or a crash on the way leaves either the old file
// under the name or the new one, never a part; a failure removes the new file. An existing
// `path` that is a symbolic link is replaced, not written through. False with errno on failure.
enum class FolderSync { Now, Later };
bool ReplaceFileWhole(const std::string& path, const std::string& data, mode_t mode,
                      FolderSync folderSync = FolderSync::Now);

}  // namespace palvex::headless
