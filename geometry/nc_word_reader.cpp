// The NC-line word reader of GeometryHelpers. The NC output finds the coordinate program that a
// call refers to by comparing word texts, so a word comes back exactly as written (leading zeros
// kept) and a comment in parentheses never yields one.
#include "geometry/geometry_helpers.h"
#include "host/application.h"
#include "runtime/conversions.h"
#include "runtime/vb_strings.h"

namespace palvex::GeometryHelpers {
namespace {

constexpr const char* kModeValue = "value";
constexpr const char* kModeString = "string";
constexpr const char* kModeMotionCodes = "G0123";
constexpr const char* kSkip = "skip";
constexpr const char* kDuplicateMotionCodes = "位置決めのGコードが重複しています";

bool IsDigit(char16_t ch) { return ch >= u'0' && ch <= u'9'; }
bool StartsWord(char16_t ch) { return IsDigit(ch) || ch == u'.' || ch == u'-' || ch == u'+'; }
bool ContinuesWord(char16_t ch) { return IsDigit(ch) || ch == u'.'; }

}  // namespace

Value NcWord(const std::string& line, const std::string& address, const std::string& mode) {
  const std::u16string text = vb::ToUtf16(line);
  const std::u16string letter = vb::ToUtf16(address);
  const bool byText = mode == kModeValue || mode == kModeString;
  const bool motionCodes = mode == kModeMotionCodes;

  std::string word;
  int motionCount = 0;  // at most the line's length, far below any limit
  Value result;
  bool inComment = false;
  for (size_t j = 0; j < text.size(); ++j) {
    const char16_t ch = text[j];
    if (ch == u'(') inComment = true;
    else if (ch == u')') inComment = false;
    if (inComment) continue;
    if (letter.size() != 1 || ch != letter[0]) continue;
    if (j + 1 >= text.size() || !StartsWord(text[j + 1])) continue;
    size_t end = j + 2;
    while (end < text.size() && ContinuesWord(text[end])) ++end;
    word = vb::ToUtf8(text.substr(j + 1, end - (j + 1)));

    if (motionCodes) {
      const double v = vb::Val(word);
      if (v >= 0 && v <= 3) {
        ++motionCount;
        result = Value(v);
      } else {
        result = Value("");
      }
    } else if (!byText) {
      // Comparing against a number: only the first word of the line counts.
      if (vb::Val(word) == vb::Val(mode)) word = kSkip;
      break;
    }
  }

  if (word.empty()) return Value("");
  if (byText) return Value(word);
  if (motionCodes) {
    if (motionCount >= 2) host::App().UserDialogs().MsgBox(kDuplicateMotionCodes, host::kMsgOkOnly);
    return result;
  }
  return word == kSkip ? Value(kSkip) : Value();
}

std::string NcWordText(const std::string& line, const std::string& address) {
  return vb::CStr(NcWord(line, address, kModeString));
}

std::string NcWordValue(const std::string& line, const std::string& address) {
  return vb::CStr(NcWord(line, address, kModeValue));
}

void TestNcWordValue() {
  const std::string word = NcWordValue("P891", "P");
  (void)word;
}

}  // namespace palvex::GeometryHelpers
