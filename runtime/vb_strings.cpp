#include "runtime/vb_strings.h"

#include "runtime/runtime_error.h"

namespace palvex::vb {

std::u16string ToUtf16(const std::string& s) {
  std::u16string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    char32_t cp;
    size_t n;
    if (c < 0x80) { cp = c; n = 1; }
    else if ((c >> 5) == 6) { cp = c & 0x1F; n = 2; }
    else if ((c >> 4) == 14) { cp = c & 0x0F; n = 3; }
    else if ((c >> 3) == 30) { cp = c & 0x07; n = 4; }
    else { cp = 0xFFFD; n = 1; }
    if (i + n > s.size()) { cp = 0xFFFD; n = s.size() - i; }
    else
      for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += n;
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

std::string ToUtf8(const std::u16string& s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    char32_t cp = s[i];
    if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    }
    if (cp < 0x80) out.push_back(static_cast<char>(cp));
    else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

long Len(const std::string& s) { return static_cast<long>(ToUtf16(s).size()); }

std::string Left(const std::string& s, long n) {
  if (n < 0) RaiseError(kErrInvalidCall);
  return ToUtf8(ToUtf16(s).substr(0, static_cast<size_t>(n)));
}

std::string Right(const std::string& s, long n) {
  if (n < 0) RaiseError(kErrInvalidCall);
  std::u16string u = ToUtf16(s);
  size_t k = static_cast<size_t>(n) > u.size() ? u.size() : static_cast<size_t>(n);
  return ToUtf8(u.substr(u.size() - k));
}

std::string Mid(const std::string& s, long start) {
  if (start < 1) RaiseError(kErrInvalidCall);
  std::u16string u = ToUtf16(s);
  if (static_cast<size_t>(start) > u.size()) return "";
  return ToUtf8(u.substr(static_cast<size_t>(start - 1)));
}

std::string Mid(const std::string& s, long start, long length) {
  if (start < 1 || length < 0) RaiseError(kErrInvalidCall);
  std::u16string u = ToUtf16(s);
  if (static_cast<size_t>(start) > u.size()) return "";
  return ToUtf8(u.substr(static_cast<size_t>(start - 1), static_cast<size_t>(length)));
}

long InStr(long start, const std::string& s, const std::string& find) {
  if (start < 1) RaiseError(kErrInvalidCall);
  std::u16string u = ToUtf16(s), f = ToUtf16(find);
  if (static_cast<size_t>(start) > u.size()) return f.empty() && static_cast<size_t>(start) == u.size() + 1 ? start : 0;
  if (f.empty()) return start;
  size_t pos = u.find(f, static_cast<size_t>(start - 1));
  return pos == std::u16string::npos ? 0 : static_cast<long>(pos) + 1;
}

std::string Replace(const std::string& s, const std::string& find, const std::string& with) {
  if (find.empty()) return s;
  std::string out;
  size_t from = 0;
  for (size_t pos; (pos = s.find(find, from)) != std::string::npos; from = pos + find.size())
    out.append(s, from, pos - from).append(with);
  out.append(s, from, std::string::npos);
  return out;
}

std::vector<std::string> Split(const std::string& s, const std::string& delimiter) {
  std::vector<std::string> items;
  if (s.empty()) return items;
  if (delimiter.empty()) return {s};
  size_t from = 0;
  for (size_t pos; (pos = s.find(delimiter, from)) != std::string::npos; from = pos + delimiter.size())
    items.push_back(s.substr(from, pos - from));
  items.push_back(s.substr(from));
  return items;
}

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(' ');
  return s.substr(b, e - b + 1);
}

std::string UCase(const std::string& s) {
  std::string out = s;
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

}  // namespace palvex::vb
