#include "headless/charts/decimal_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace palvex::headless {
namespace {

// Below this the product v * 100 is off the exact one by far less than kClearOfHalf.
constexpr double kLargestFast = 2147483648.0;  // 2^31
constexpr double kClearOfHalf = 1e-6;

}  // namespace

void AppendHundredths(std::string& out, double v) {
  const double scaled = std::fabs(v) * 100;
  const double below = std::floor(scaled);
  // A product close to a half could round either way once it is exact: the library decides.
  if (!(scaled < kLargestFast) || std::fabs(scaled - below - 0.5) <= kClearOfHalf) {
    char buf[330];  // the largest double has 309 digits before the point
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
    out.append(buf, r.ptr);
    return;
  }
  const uint64_t hundredths = static_cast<uint64_t>(below) + (scaled - below > 0.5 ? 1 : 0);
  char buf[32];
  char* at = buf;
  if (std::signbit(v)) *at++ = '-';
  at = std::to_chars(at, buf + sizeof buf, hundredths / 100).ptr;
  *at++ = '.';
  *at++ = static_cast<char>('0' + hundredths % 100 / 10);
  *at++ = static_cast<char>('0' + hundredths % 10);
  out.append(buf, at);
}

}  // namespace palvex::headless
