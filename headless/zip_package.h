#pragma once
#include <functional>
#include <string>

// Edits parts of a zip package (an .xlsx) after it was written. The writing library fixes a few
// parts that we must state otherwise (the application, the calculation on load, the drawing
// objects' names, the worksheets' numbers); those parts are inflated, edited and stored again,
// deflated at the fastest level (the worksheets are megabytes of text), and every other part is
// copied byte for byte. The package is replaced only once the edited copy is complete.
namespace palvex::headless {

// Called with the name of every part; `text` holds the part's content only when `wants` said
// so. Returns true when it changed `text`.
struct PackageEditor {
  std::function<bool(const std::string& name)> wants;
  std::function<bool(const std::string& name, std::string& text)> edit;
};

// Raises the host's error 1004 when the package cannot be read, is not a zip file this can edit,
// or the edited copy cannot be written.
void EditPackageParts(const std::string& path, const PackageEditor& editor);

}  // namespace palvex::headless
