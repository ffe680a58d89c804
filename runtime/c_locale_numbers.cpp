#include "runtime/c_locale_numbers.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <new>
#include <stdexcept>

namespace palvex::c_locale {
namespace {

// The "C" locale as an object of its own, made once and kept for the life of the process.
locale_t CLocale() {
  static const locale_t c = [] {
    const locale_t made = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    if (!made) throw std::bad_alloc();
    return made;
  }();
  return c;
}

std::string Printed(double x, std::chars_format format, int precision) {
  char text[400];  // "%.Nf" of the largest double with the decimals asked for here
  const std::to_chars_result printed = std::to_chars(text, text + sizeof text, x, format, precision);
  if (printed.ec != std::errc()) throw std::length_error("a number text longer than its buffer");
  return std::string(text, printed.ptr);
}

}  // namespace

// Not std::from_chars: the 32-bit standard library's rounds some decimal texts (3.55894019e+29)
// to the neighbouring double, so the two word sizes would read them apart; strtod is exact in both.
double ReadNumber(const char* text, const char** end) {
  char* stop = nullptr;
  const double x = strtod_l(text, &stop, CLocale());
  if (end) *end = stop;
  return x;
}

std::string FixedText(double x, int decimals) { return Printed(x, std::chars_format::fixed, decimals); }
std::string ScientificText(double x, int decimals) { return Printed(x, std::chars_format::scientific, decimals); }
std::string GeneralText(double x, int precision) { return Printed(x, std::chars_format::general, precision); }

std::string HexText(double x) {
  char text[40];
  const std::to_chars_result printed = std::to_chars(text, text + sizeof text, x, std::chars_format::hex);
  std::string out(text, printed.ptr);
  // printf writes the "0x" that std::to_chars leaves out, but not before "inf" or "nan".
  if (std::isfinite(x)) out.insert(out[0] == '-' ? 1 : 0, "0x");
  return out;
}

CLocaleInThisThread::CLocaleInThisThread() : before_(uselocale(CLocale())) {}
CLocaleInThisThread::~CLocaleInThisThread() { uselocale(static_cast<locale_t>(before_)); }

}  // namespace palvex::c_locale
