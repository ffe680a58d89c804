/*
 * Turns a date serial into text by cutting the pattern into runs of date letters and single
 * literal characters, then writing each run from the split date. All tokens are built before any
 * output, because whether an m is a month or minutes depends on its neighbours on both sides. A
 * pattern without y or d gives nullopt.
 */
#include "headless/cells/date_pattern.h"

#include <cctype>
#include <vector>

#include "runtime/conversions.h"

namespace palvex::headless {
namespace {

// For a date letter, width is the length of its run and literal stays empty; a literal holds one
// character and has width 0.
struct Token {
  char letter;  // y m d h s, or 0 for a literal
  size_t width;
  std::string literal;
};

std::vector<Token> Tokens(const std::string& pattern) {
  std::vector<Token> tokens;
  for (size_t i = 0; i < pattern.size();) {
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(pattern[i])));
    if (c == 'y' || c == 'm' || c == 'd' || c == 'h' || c == 's') {
      size_t j = i;
      while (j < pattern.size() && std::tolower(static_cast<unsigned char>(pattern[j])) == c) ++j;
      tokens.push_back({c, j - i, {}});
      i = j;
    } else {
      tokens.push_back({0, 0, std::string(1, pattern[i])});
      ++i;
    }
  }
  return tokens;
}

// An "m" means minutes right after an hour or right before seconds (literals between them aside).
bool MeansMinutes(const std::vector<Token>& tokens, size_t at) {
  // The decrement inside the test lets the unsigned index stop at 0. Only the nearest date letter
  // counts: in "yyyy/m/d h:mm", y ends the search for the first m, h settles the second.
  for (size_t k = at; k-- > 0;) {
    if (tokens[k].letter == 0) continue;
    if (tokens[k].letter == 'h') return true;
    break;
  }
  for (size_t k = at + 1; k < tokens.size(); ++k) {
    if (tokens[k].letter == 0) continue;
    return tokens[k].letter == 's';
  }
  return false;
}

// Pads but does not cut: 5 at width 2 gives "05", 12 at width 1 stays "12".
std::string Number(int n, size_t width) {
  std::string s = std::to_string(n);
  while (s.size() < width) s.insert(s.begin(), '0');
  return s;
}

}  // namespace

std::optional<std::string> FormatDatePattern(double serial, const std::string& pattern) {
  // Most cells carry the general format: tell that from a date pattern without building tokens.
  if (pattern.find_first_of("yYdD") == std::string::npos) return std::nullopt;
  const std::vector<Token> tokens = Tokens(pattern);
  int year, month, day, hour, minute, second;
  vb::SplitDate(serial, year, month, day, hour, minute, second);
  std::string out;
  for (size_t i = 0; i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    switch (t.letter) {
      case 0: out += t.literal; break;
      // For 2024, yy gives "24"; a run of three or more gives "2024".
      case 'y': out += t.width <= 2 ? Number(year % 100, 2) : Number(year, 4); break;
      case 'm': out += Number(MeansMinutes(tokens, i) ? minute : month, t.width >= 2 ? 2 : 1); break;
      case 'd': out += Number(day, t.width >= 2 ? 2 : 1); break;
      case 'h': out += Number(hour, t.width >= 2 ? 2 : 1); break;
      case 's': out += Number(second, t.width >= 2 ? 2 : 1); break;
    }
  }
  return out;
}

}  // namespace palvex::headless
