#include "nc/program_file_name.h"

#include "geometry/geometry_helpers.h"
#include "runtime/vb_strings.h"

namespace palvex::nc {
namespace {

bool StartsWith(const std::string& line, char c) { return !line.empty() && line.front() == c; }

bool IsBareNumber(const std::string& line) {
  if (line.empty()) return false;
  for (char c : line)
    if (c < '0' || c > '9') return false;
  return true;
}

// Separators and the drive colon would lead out of the folder; control characters make a name
// that neither the user nor the machine's file dialog can show; the wildcards, redirections and
// the quote are refused by the file systems the files pass through on their way to a controller.
bool HasUnsafeCharacter(const std::string& text) {
  for (unsigned char c : text)
    if (c == '/' || c == '\\' || c == ':' || c < 0x20 || c == 0x7F || c == '*' || c == '?' || c == '<' || c == '>' ||
        c == '|' || c == '"')
      return true;
  return false;
}

// Those file systems take the part before the first dot, without its trailing blanks, for a
// device when it is one of the reserved names, in any letter case and whatever the extension.
bool IsDeviceName(const std::string& fileName) {
  std::string base = fileName.substr(0, fileName.find('.'));
  while (!base.empty() && base.back() == ' ') base.pop_back();
  base = vb::UCase(base);
  for (const char* device : {"CON", "PRN", "AUX", "NUL"})
    if (base == device) return true;
  return base.size() == 4 && (base.rfind("COM", 0) == 0 || base.rfind("LPT", 0) == 0) && base[3] >= '1' && base[3] <= '9';
}

}  // namespace

Value NumberAfterAddress(const std::string& line, const std::string& letter) {
  const std::string number = GeometryHelpers::NcWordText(line, letter);
  return number.empty() ? Value() : Value(number);
}

std::optional<std::string> ProgramFileName(const std::string& firstLine, const std::string& keepO) {
  std::string name;
  if (StartsWith(firstLine, 'O')) {
    const Value number = NumberAfterAddress(firstLine, "O");
    if (number.IsEmpty()) return std::nullopt;
    name = (keepO == "True" ? "O" : "") + number.AsString();
  } else if (StartsWith(firstLine, ';')) {
    name = vb::Replace(firstLine, ";", "");
  } else if (StartsWith(firstLine, '(')) {
    // "(" alone has no inside to take.
    const long length = vb::Len(firstLine);
    if (length < 2) return std::nullopt;
    name = vb::Mid(firstLine, 2, length - 2);
  } else if (StartsWith(firstLine, 'B')) {
    // "BEGIN PGM " before the name, " MM" after it: shorter lines hold no name.
    const long length = vb::Len(firstLine);
    if (length < 13) return std::nullopt;
    name = vb::Mid(firstLine, 11, length - 13);
  } else if (IsBareNumber(firstLine)) {
    // The HEIDENHAIN sub-programs begin with their bare program number.
    name = firstLine;
  }
  if (name.empty()) return std::nullopt;
  return name;
}

bool IsSafeFileName(const std::string& name, const std::string& extension) {
  if (name.empty() || name == "." || name == "..") return false;
  if (HasUnsafeCharacter(name) || HasUnsafeCharacter(extension)) return false;
  // A trailing dot or blank is dropped there without a word, so the file would get another name
  // than the one reported (an empty extension leaves the dot at the end).
  const std::string fileName = name + "." + extension;
  if (fileName.back() == '.' || fileName.back() == ' ') return false;
  return !IsDeviceName(fileName);
}

}  // namespace palvex::nc
