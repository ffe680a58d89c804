// Two conversions through the C library's locale, planted for scripts/check-locale-free-numbers.sh.
#include <cstdio>
#include <cstdlib>
#include <string>

double Read(const std::string& text) {
  return std::strtod(text.c_str(), nullptr);
}

std::string Written(double x) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", x);
  return text;
}

// Whole numbers know no locale.
std::string Whole(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", n);
  return text;
}
