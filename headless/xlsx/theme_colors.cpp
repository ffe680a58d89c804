/*
 * Computes the colour shown by a theme colour with a tint: the RGB entry is converted to hue,
 * luminance and saturation, only the luminance is shifted, and the result is converted back and
 * packed with red in the lowest byte.
 */
#include "headless/xlsx/theme_colors.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace palvex::headless {
namespace {

// The default Office theme's colours as RGB, in the order of the theme colour numbers.
constexpr uint32_t kThemeRgb[] = {0xFFFFFF, 0x000000, 0xE7E6E6, 0x44546A, 0x4472C4,
                                  0xED7D31, 0xA5A5A5, 0xFFC000, 0x5B9BD5, 0x70AD47};

// All three lie in 0..1; the hue is a fraction of a full turn.
struct Hls {
  double h, l, s;
};

Hls ToHls(double r, double g, double b) {
  const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
  Hls out{0, (mx + mn) / 2, 0};
  // A grey has no hue, and going on would divide by zero.
  if (mx == mn) return out;
  const double d = mx - mn;
  out.s = out.l > 0.5 ? d / (2 - mx - mn) : d / (mx + mn);
  if (mx == r) out.h = (g - b) / d + (g < b ? 6 : 0);
  else if (mx == g) out.h = (b - r) / d + 2;
  else out.h = (r - g) / d + 4;
  out.h /= 6;
  return out;
}

double HueToChannel(double p, double q, double t) {
  // Callers shift the hue by a third either way, so one wrap is enough.
  if (t < 0) t += 1;
  if (t > 1) t -= 1;
  if (t < 1.0 / 6) return p + (q - p) * 6 * t;
  if (t < 0.5) return q;
  if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
  return p;
}

int Channel(double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

}  // namespace

std::optional<int32_t> ThemeFillColor(int32_t themeColor, double tint) {
  if (themeColor < 1 || themeColor > static_cast<int32_t>(std::size(kThemeRgb))) return std::nullopt;
  const uint32_t rgb = kThemeRgb[themeColor - 1];
  Hls c = ToHls(((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
  // The host's tint moves the luminance toward black (negative) or white (positive).
  c.l = tint < 0 ? c.l * (1 + tint) : c.l * (1 - tint) + tint;
  // Without saturation all channels equal the luminance: colour 1 with tint -0.5 gives 0.5, so 128
  // per channel and 8421504 packed.
  double r = c.l, g = c.l, b = c.l;
  if (c.s != 0) {
    const double q = c.l < 0.5 ? c.l * (1 + c.s) : c.l + c.s - c.l * c.s;
    const double p = 2 * c.l - q;
    r = HueToChannel(p, q, c.h + 1.0 / 3);
    g = HueToChannel(p, q, c.h);
    b = HueToChannel(p, q, c.h - 1.0 / 3);
  }
  return Channel(r) + 256 * Channel(g) + 65536 * Channel(b);
}

}  // namespace palvex::headless
