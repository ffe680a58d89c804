#pragma once
#include <string>
#include <vector>

#include "host/dialogs.h"

namespace palvex::headless {

// Text files as the NC export writes them: the whole file or nothing. The lines go to a
// temporary file in the same folder, which then replaces the target in one rename, so that a
// reader never sees half a program and a failure leaves the old file (or none) in place.
class HeadlessTextFiles : public host::TextFiles {
 public:
  bool FileExists(const std::string& path) const override;
  bool FolderExists(const std::string& path) const override;
  void WriteLines(const std::string& path, const std::vector<std::string>& lines) override;

  // Every file written so far, in order (for the driver's report).
  const std::vector<std::string>& Written() const { return written_; }

 private:
  std::vector<std::string> written_;
};

}  // namespace palvex::headless
