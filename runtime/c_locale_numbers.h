#pragma once
#include <string>

// Numbers read and written as the C library does in its "C" locale, whatever locale the process
// runs under: the host application sets its own, and under a decimal comma the C library reads
// "66.5" as 66 and prints 66.5 as "66,5". Every number text of the library and the headless host
// goes through these (or through std::to_chars, which knows no locale).
namespace palvex::c_locale {

// strtod: the longest prefix of `text` that is a number, correctly rounded; `end`, when given,
// is set past it (to `text` when there is none).
double ReadNumber(const char* text, const char** end = nullptr);

// printf's "%.{decimals}f", "%.{decimals}e", "%.{precision}g" and "%a", byte for byte.
std::string FixedText(double x, int decimals);
std::string ScientificText(double x, int decimals);
std::string GeneralText(double x, int precision = 6);
std::string HexText(double x);

// For a library of others that prints numbers with printf: the C library formats in the "C"
// locale in this thread while this lives, and in the locale before it afterwards.
class CLocaleInThisThread {
 public:
  CLocaleInThisThread();
  ~CLocaleInThisThread();
  CLocaleInThisThread(const CLocaleInThisThread&) = delete;
  CLocaleInThisThread& operator=(const CLocaleInThisThread&) = delete;

 private:
  void* before_;
};

}  // namespace palvex::c_locale
