#include "runtime/conversions.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "runtime/c_locale_numbers.h"
#include "runtime/runtime_error.h"
#include "runtime/vb_math.h"
#include "runtime/vb_strings.h"

namespace palvex::vb {
namespace {

// The 15 significant digits of |x| and its decimal exponent (x = 0.d1d2... * 10^(exp+1)).
// The digits are printf's "%.14e" (correctly rounded), without its locale and format parsing.
void Decimal15(double x, std::string& digits, int& exponent) {
  char buf[40];
  const std::to_chars_result printed = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(x), std::chars_format::scientific, 14);
  *printed.ptr = '\0';
  digits.clear();
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') digits.push_back(*p);
  exponent = std::atoi(p + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string NumberToText(double x) {
  Checked(x);
  if (x == 0.0) return "0";
  std::string digits;
  int e;
  Decimal15(x, digits, e);
  std::string out = x < 0 ? "-" : "";
  // The exponent form takes over where C's %.15G switches, which is the host's conversion too.
  if (e >= 15 || e < -4) {
    out.push_back(digits[0]);
    if (digits.size() > 1) {
      out.push_back('.');
      out.append(digits, 1, std::string::npos);
    }
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
    return out + exp;
  }
  if (e < 0) return out + "0." + std::string(static_cast<size_t>(-e - 1), '0') + digits;
  size_t whole = static_cast<size_t>(e) + 1;
  if (digits.size() <= whole) return out + digits + std::string(whole - digits.size(), '0');
  return out + digits.substr(0, whole) + "." + digits.substr(whole);
}

std::string CStr(const Value& v) {
  switch (v.Kind()) {
    case ValueKind::Empty: return "";
    case ValueKind::Integer:
    case ValueKind::Long: return std::to_string(v.AsLong());
    case ValueKind::Double: return NumberToText(v.AsDouble());
    case ValueKind::Date: return DateToText(v.AsDouble());
    case ValueKind::String: return v.AsString();
    case ValueKind::Boolean: return v.AsBoolean() ? "True" : "False";
    case ValueKind::Null: RaiseError(94, "Invalid use of Null");
    default: RaiseError(kErrTypeMismatch);
  }
}

std::optional<double> ParseNumber(const std::string& text) {
  size_t i = 0, n = text.size();
  while (i < n && IsBlank(text[i])) ++i;
  size_t end = n;
  while (end > i && IsBlank(text[end - 1])) --end;
  if (i == end) return std::nullopt;
  std::string s;
  if (text[i] == '+' || text[i] == '-') s.push_back(text[i++]);
  bool digits = false, point = false;
  for (; i < end; ++i) {
    char c = text[i];
    if (c >= '0' && c <= '9') { s.push_back(c); digits = true; }
    else if (c == '.' && !point) { s.push_back(c); point = true; }
    else break;
  }
  if (!digits) return std::nullopt;
  if (i < end && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    s.push_back('e');
    ++i;
    if (i < end && (text[i] == '+' || text[i] == '-')) s.push_back(text[i++]);
    bool expDigits = false;
    for (; i < end && text[i] >= '0' && text[i] <= '9'; ++i) { s.push_back(text[i]); expDigits = true; }
    if (!expDigits) return std::nullopt;
  }
  if (i != end) return std::nullopt;
  double d = c_locale::ReadNumber(s.c_str());
  if (!std::isfinite(d)) RaiseError(kErrOverflow);
  return d;
}

double CDbl(const Value& v) {
  switch (v.Kind()) {
    case ValueKind::Empty: return 0.0;
    case ValueKind::Integer:
    case ValueKind::Long:
    case ValueKind::Double:
    case ValueKind::Date: return v.AsDouble();
    case ValueKind::Boolean: return v.AsBoolean() ? -1.0 : 0.0;
    case ValueKind::String: {
      auto d = ParseNumber(v.AsString());
      if (!d) RaiseError(kErrTypeMismatch);
      return *d;
    }
    case ValueKind::Null: RaiseError(94, "Invalid use of Null");
    default: RaiseError(kErrTypeMismatch);
  }
}

int16_t CInt(const Value& v) { return vb::CInt(CDbl(v)); }
int32_t CLng(const Value& v) { return vb::CLng(CDbl(v)); }

bool CBool(const Value& v) {
  if (v.IsBoolean()) return v.AsBoolean();
  if (v.IsString()) {
    std::string u = UCase(Trim(v.AsString()));
    if (u == "TRUE") return true;
    if (u == "FALSE") return false;
  }
  return CDbl(v) != 0.0;
}

bool IsNumeric(const Value& v) {
  switch (v.Kind()) {
    case ValueKind::Empty:
    case ValueKind::Integer:
    case ValueKind::Long:
    case ValueKind::Double:
    case ValueKind::Boolean: return true;
    case ValueKind::String: return ParseNumber(v.AsString()).has_value();
    default: return false;
  }
}

double Val(const std::string& text) {
  std::string s;
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) s.push_back(text[i++]);
  bool point = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (IsBlank(c)) continue;  // the host's Val skips blanks inside the number too
    if (c >= '0' && c <= '9') s.push_back(c);
    else if (c == '.' && !point) { s.push_back(c); point = true; }
    else break;
  }
  if (s.empty() || s == "+" || s == "-" || s == "." || s == "+." || s == "-.") return 0.0;
  return Checked(c_locale::ReadNumber(s.c_str()));
}

std::string Format(double x, const std::string& pattern) {
  Checked(x);
  if (pattern.empty()) return NumberToText(x);
  // Only the fixed patterns are ours to compute; any other would come out plainly wrong.
  const bool fixed = pattern[0] == '0' && (pattern.size() == 1 || (pattern.size() > 2 && pattern[1] == '.' &&
                                                                    pattern.find_first_not_of('0', 2) == std::string::npos));
  if (!fixed) RaiseError(kErrInvalidCall, "Format supports the patterns \"0\" and \"0.0\" ... only, not \"" + pattern + "\".");
  size_t dot = pattern.find('.');
  int decimals = dot == std::string::npos ? 0 : static_cast<int>(pattern.size() - dot - 1);
  // Round the 15-digit decimal value half away from zero at the wanted decimal place.
  std::string digits;
  int e = 0;
  if (x == 0.0) { digits = "0"; e = 0; }
  else Decimal15(x, digits, e);
  // Integer digit string D with value D * 10^-(decimals): place the decimal digits.
  int keep = e + 1 + decimals;  // digits of `digits` that stay
  std::string kept;
  bool roundUp = false;
  if (keep <= 0) {
    roundUp = keep == 0 && digits[0] >= '5';
    kept = "0";
  } else {
    kept = digits.substr(0, std::min<size_t>(digits.size(), static_cast<size_t>(keep)));
    if (static_cast<int>(digits.size()) > keep) roundUp = digits[static_cast<size_t>(keep)] >= '5';
    kept += std::string(static_cast<size_t>(keep) - kept.size(), '0');
  }
  if (roundUp) {
    int k = static_cast<int>(kept.size()) - 1;
    while (k >= 0 && kept[static_cast<size_t>(k)] == '9') kept[static_cast<size_t>(k--)] = '0';
    if (k < 0) kept.insert(kept.begin(), '1');
    else kept[static_cast<size_t>(k)]++;
  }
  if (kept.size() < static_cast<size_t>(decimals) + 1)
    kept.insert(0, static_cast<size_t>(decimals) + 1 - kept.size(), '0');
  std::string whole = kept.substr(0, kept.size() - static_cast<size_t>(decimals));
  std::string frac = kept.substr(kept.size() - static_cast<size_t>(decimals));
  bool zero = kept.find_first_not_of('0') == std::string::npos;
  std::string out = (x < 0 && !zero) ? "-" : "";
  out += whole;
  if (decimals > 0) out += "." + frac;
  return out;
}

// Dates: serial 0 is 30 Dec 1899; days from the civil calendar.
namespace {
long DaysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  long era = (y >= 0 ? y : y - 399) / 400;
  long yoe = y - era * 400;
  long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}
void CivilFromDays(long z, int& y, int& m, int& d) {
  z += 719468;
  long era = (z >= 0 ? z : z - 146096) / 146097;
  long doe = z - era * 146097;
  long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long yy = yoe + era * 400;
  long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  long mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yy + (m <= 2));
}
const long kEpoch = DaysFromCivil(1899, 12, 30);
}  // namespace

double DateSerial(int year, int month, int day) {
  // Months outside 1..12 roll the year, as the host's DateSerial does.
  int y = year + (month - 1) / 12 - ((month - 1) % 12 < 0 ? 1 : 0);
  int m = ((month - 1) % 12 + 12) % 12 + 1;
  return static_cast<double>(DaysFromCivil(y, m, 1) - kEpoch + (day - 1));
}

double TimeSerial(int hour, int minute, int second) { return (hour * 3600.0 + minute * 60.0 + second) / 86400.0; }

void SplitDate(double serial, int& year, int& month, int& day, int& hour, int& minute, int& second) {
  double days = std::floor(serial);
  long secs = std::lround((serial - days) * 86400.0);
  if (secs >= 86400) { days += 1; secs -= 86400; }
  CivilFromDays(static_cast<long>(days) + kEpoch, year, month, day);
  hour = static_cast<int>(secs / 3600);
  minute = static_cast<int>(secs / 60 % 60);
  second = static_cast<int>(secs % 60);
}

std::string DateToText(double serial) {
  int y, mo, d, h, mi, s;
  SplitDate(serial, y, mo, d, h, mi, s);
  char buf[40];
  bool hasDate = std::floor(serial) != 0.0;
  bool hasTime = h != 0 || mi != 0 || s != 0;
  if (hasDate && hasTime) std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %d:%02d:%02d", y, mo, d, h, mi, s);
  else if (hasTime) std::snprintf(buf, sizeof buf, "%d:%02d:%02d", h, mi, s);
  else std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", y, mo, d);
  return buf;
}

namespace {

// Digits at pos as a whole number (at most 9 of them); nothing when there are none.
std::optional<int> Digits(const std::string& s, size_t& pos) {
  size_t start = pos;
  int n = 0;
  while (pos < s.size() && pos - start < 9 && s[pos] >= '0' && s[pos] <= '9') n = n * 10 + (s[pos++] - '0');
  if (pos == start) return std::nullopt;
  return n;
}

// "y/m/d", "y/m/d h:mm" or "y/m/d h:mm:ss", the whole text and nothing after it.
bool ReadDateText(const std::string& s, int& y, int& mo, int& d, int& h, int& mi, int& sec) {
  size_t pos = 0;
  auto part = [&](int& out, char after) {
    auto n = Digits(s, pos);
    if (!n) return false;
    out = *n;
    if (after == 0) return true;
    if (pos >= s.size() || s[pos] != after) return false;
    ++pos;
    return true;
  };
  if (!part(y, '/') || !part(mo, '/') || !part(d, 0)) return false;
  h = mi = sec = 0;
  if (pos == s.size()) return true;
  if (s[pos] != ' ') return false;
  while (pos < s.size() && s[pos] == ' ') ++pos;
  if (!part(h, ':') || !part(mi, 0)) return false;
  if (pos < s.size() && s[pos] == ':') {
    ++pos;
    if (!part(sec, 0)) return false;
  }
  return pos == s.size();
}

}  // namespace

std::optional<double> DateFromText(const std::string& text) {
  const std::string s = Trim(text);
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
  if (!ReadDateText(s, y, mo, d, h, mi, sec) || y < 100 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > 31 ||
      h > 23 || mi > 59 || sec > 59)
    return std::nullopt;
  double serial = DateSerial(y, mo, d);
  int cy, cm, cd, ch, cmi, cs;
  SplitDate(serial, cy, cm, cd, ch, cmi, cs);
  if (cm != mo) return std::nullopt;  // 2/30 and the like
  return serial + TimeSerial(h, mi, sec);
}

double CDate(const Value& v) {
  if (v.Kind() == ValueKind::Date) return v.AsDouble();
  if (v.IsNumber()) return v.AsDouble();
  if (!v.IsString()) RaiseError(kErrTypeMismatch);
  if (auto serial = DateFromText(v.AsString())) return *serial;
  RaiseError(kErrTypeMismatch);
}

int Weekday(double serial) {
  long days = static_cast<long>(std::floor(serial));
  // 30 Dec 1899 was a Saturday (7).
  long w = ((days % 7) + 7 + 6) % 7;
  return static_cast<int>(w) + 1;
}

double Now() {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return DateSerial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
         TimeSerial(local.tm_hour, local.tm_min, local.tm_sec);
}

std::string Chr(int code) {
  std::u16string u(1, static_cast<char16_t>(code));
  return ToUtf8(u);
}

}  // namespace palvex::vb
