#pragma once
#include <functional>
#include <string>
#include <string_view>

// Edits parts of a zip package (an .xlsx) after it was written. The writing library fixes a few
// parts that we must state otherwise (the application, the calculation on load, the drawing
// objects' names, the worksheets' numbers); those parts are inflated, edited and stored again,
// deflated at the fastest level (the worksheets are megabytes of text), and every other part is
// copied byte for byte. The edits and the compression run side by side on the machine's cores.
namespace palvex::headless {

// `wants` is called with the name of every part, one after another; `edit` with the content of
// each wanted part, for several parts at once on several threads: it must change nothing but
// `text`. It returns true when it changed `text`.
// `rewrite`, where it is set, is tried first: it hands the part's new content on through `write`
// a piece at a time, so that a worksheet of millions of cells is deflated as it is made and never
// stands whole in memory. It returns false when it did not rewrite the part (then it wrote
// nothing, and `edit` is called).
using PartWriter = std::function<void(std::string_view piece)>;
struct PackageEditor {
  std::function<bool(const std::string& name)> wants;
  std::function<bool(const std::string& name, std::string& text)> edit;
  std::function<bool(const std::string& name, const std::string& text, const PartWriter& write)> rewrite = {};
};

// The package `zip` with its wanted parts edited. Raises the host's error 1004 naming the
// workbook `path` when the package is not a zip file this can edit.
std::string EditedPackage(const std::string& zip, const std::string& path, const PackageEditor& editor);

}  // namespace palvex::headless
