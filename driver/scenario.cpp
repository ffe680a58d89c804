/*
 * Turns the text of a scenario into a list of checked steps, one for each line that is not blank
 * or a comment. A line is first checked as text, then split into a verb and its words, then held
 * against the verb's word counts, and last against the rules of that verb. Nothing is run or
 * opened here. The first bad line throws a ScenarioError with its number, so a caller gets either
 * all steps or none.
 */
#include "driver/scenario.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <sstream>

#include "runtime/c_locale_numbers.h"

namespace palvex::driver {
namespace {

// The verbs and how many words follow each: minimum and maximum (-1: words, then a text that
// runs to the end of the line).
struct Shape {
  // Counts the words after the verb; a text that runs to the end of the line counts as one word.
  int minWords;
  int maxWords;
};

// Verbs whose last part is a text to the end of the line, and the words before it.
int WordsBeforeText(const std::string& verb) {
  if (verb == "set" || verb == "formula") return 1;
  if (verb == "form" || verb == "expect-form") return 2;
  if (verb == "pick" || verb == "expect-message") return 0;
  // Not the same as 0: with 0 the text starts right after the verb, with -1 the whole line is
  // split into ordinary words.
  return -1;
}
const std::map<std::string, Shape>& Verbs() {
  static const std::map<std::string, Shape> verbs = {
      {"open", {0, 0}},        {"select", {1, 1}},     {"set", {2, -1}},     {"formula", {2, -1}},
      {"press", {2, 2}},       {"call", {1, 64}},      {"form", {3, -1}},    {"click", {2, 2}},
      {"close-form", {1, 1}},  {"answer", {1, 1}},     {"pick", {1, -1}},    {"unprotect", {1, 1}},
      {"protect", {1, 1}},     {"db", {2, 16}},        {"expect", {2, 3}},   {"expect-message", {1, -1}},
      {"print", {1, 1}},       {"save", {1, 1}},       {"charts", {1, 1}},   {"close", {0, 0}},
      {"unhide", {1, 1}},      {"hide", {1, 1}},       {"expect-form", {3, -1}},  {"include", {1, 1}},
  };
  return verbs;
}

// Strips only blanks and tabs, so a carriage return has to be removed by the caller.
std::string Trim(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// Where the first n words of `rest` end (quotes taken into account).
size_t EndOfWords(const std::string& rest, int n) {
  // Follows the same quoting rules as SplitWords but returns a position, so that the text behind
  // the words can be taken unsplit. For 'My Sheet'!B2 5 and n = 1 it returns 13, just after B2.
  // The two functions must be changed together, or words and text would be cut at different
  // places.
  size_t i = 0;
  for (int w = 0; w < n; ++w) {
    while (i < rest.size() && (rest[i] == ' ' || rest[i] == '\t')) ++i;
    char quote = 0;
    while (i < rest.size()) {
      const char c = rest[i];
      if (quote) {
        if (c == quote) {
          // A doubled quote stands for one quote character inside the quoted part, so both are
          // stepped over and the quote stays open.
          if (i + 1 < rest.size() && rest[i + 1] == quote) ++i;
          else quote = 0;
        }
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == ' ' || c == '\t') {
        break;
      }
      ++i;
    }
  }
  return std::min(i, rest.size());
}

std::string AfterWords(const std::string& rest, int n) { return Trim(rest.substr(EndOfWords(rest, n))); }

// Where a line stops being UTF-8 text (an invalid, overlong or surrogate sequence), or nothing:
// a workbook holds only what it can write back as XML.
std::optional<size_t> FirstBadUtf8Byte(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t n = 0;
    // The smallest code point that needs this many bytes. The bytes C0 AF decode to 0x2F, which is
    // below 0x80, so the sequence is overlong and refused.
    uint32_t cp = 0, least = 0;
    if (c < 0x80) n = 1, cp = c;
    else if ((c & 0xE0) == 0xC0) n = 2, cp = c & 0x1F, least = 0x80;
    else if ((c & 0xF0) == 0xE0) n = 3, cp = c & 0x0F, least = 0x800;
    else if ((c & 0xF8) == 0xF0) n = 4, cp = c & 0x07, least = 0x10000;
    else return i;
    // A sequence cut off by the end of the line is reported at its first byte. The test also keeps
    // the loop below within the string.
    if (i + n > s.size()) return i;
    for (size_t k = 1; k < n; ++k) {
      const auto d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) return i;
      cp = (cp << 6) | (d & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return i;
    i += n;
  }
  return std::nullopt;
}

// A line the workbook could not hold as written is refused rather than mangled on the way.
void CheckLineText(const std::string& raw, int line) {
  // Positions in the messages count from 1, while find and FirstBadUtf8Byte count from 0.
  if (const size_t nul = raw.find('\0'); nul != std::string::npos)
    throw ScenarioError(line, "a NUL character at byte " + std::to_string(nul + 1));
  if (const auto bad = FirstBadUtf8Byte(raw))
    throw ScenarioError(line, "the text is not UTF-8 at byte " + std::to_string(*bad + 1));
}

// A value that is one quoted word loses its quotes; any other text stands as written (a leading
// apostrophe of typed input included).
std::string ValueText(const std::string& text, int line) {
  if (!text.empty() && (text.front() == '"' || text.front() == '\'')) {
    try {
      const auto words = SplitWords(text);
      // "a b" in quotes becomes a b, and "" becomes the empty text. With "a" b there are two
      // words, so the text is returned with its quotes.
      if (text.size() >= 2 && words.size() == 1 && AfterWords(text, 1).empty()) return words[0];
    } catch (const std::invalid_argument& e) {
      // A leading apostrophe is typed input's mark of a text; an opening double quote that is
      // never closed is a typing slip, not a value.
      if (text.front() == '"') throw ScenarioError(line, e.what());
    }
  }
  return text;
}

SheetRef ParseRef(const std::string& word, int line) {
  // The last "!" divides the two, so a sheet name may contain one itself. With "A!B!C3" the sheet
  // is A!B and the cell C3. An empty part on either side is an error.
  const size_t bang = word.rfind('!');
  if (bang == std::string::npos || bang == 0 || bang + 1 == word.size())
    throw ScenarioError(line, "\"" + word + "\" is not SHEET!CELL");
  return {word.substr(0, bang), word.substr(bang + 1)};
}

// A path the driver writes stays inside the output folder, one it reads inside the scenario's.
void CheckRelativePath(const std::string& path, int line, const std::string& folder) {
  if (path.empty() || path.front() == '/') throw ScenarioError(line, "\"" + path + "\" must be a path inside " + folder);
  std::istringstream parts(path);
  // Compared part by part, so a name such as "a..b" passes, while ".." anywhere in the path is
  // refused.
  for (std::string part; std::getline(parts, part, '/');)
    if (part == "..") throw ScenarioError(line, "\"" + path + "\" must stay inside " + folder);
}
void CheckOutputPath(const std::string& path, int line) { CheckRelativePath(path, line, "the output folder"); }

}  // namespace

// Splits at blanks and tabs outside quotes. Quotes of either kind are dropped and may open in the
// middle of a word, so 'My Sheet'!B2 is the single word My Sheet!B2.
std::vector<std::string> SplitWords(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  char quote = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quote) {
      if (c == quote) {
        // Inside quotes a doubled quote is one character: "a ""b""" gives a "b".
        if (i + 1 < text.size() && text[i + 1] == quote) {
          word.push_back(c);
          ++i;
        } else {
          quote = 0;
        }
      } else {
        word.push_back(c);
      }
    } else if (c == '"' || c == '\'') {
      quote = c;
      // Set when the quote opens, not at the first character, so that "" still counts as a word,
      // an empty one.
      inWord = true;
    } else if (c == ' ' || c == '\t') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word.push_back(c);
      inWord = true;
    }
  }
  // No line number is known here, so a plain invalid_argument is thrown; ParseScenario catches it
  // and adds the line.
  if (quote) throw std::invalid_argument(std::string("a quote ") + quote + " is not closed");
  if (inWord) words.push_back(word);
  return words;
}

std::vector<Step> ParseScenario(const std::string& text, Includes includes) {
  std::vector<Step> steps;
  std::istringstream in(text);
  std::string raw;
  int line = 0;
  while (std::getline(in, raw)) {
    ++line;
    // getline cuts at the line feed only, so a line ending in CR LF keeps its CR, which would
    // otherwise stay on the last word.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    // A byte order mark can stand only at the start of the text. Left in, it would become part of
    // the first verb and make it unknown.
    if (line == 1 && raw.rfind("\xEF\xBB\xBF", 0) == 0) raw.erase(0, 3);
    CheckLineText(raw, line);
    const std::string body = Trim(raw);
    // A "#" starts a comment only as the first character of the trimmed line; further on it
    // belongs to the words or the text.
    if (body.empty() || body.front() == '#') continue;
    Step step;
    step.line = line;
    step.source = body;
    const size_t blank = body.find_first_of(" \t");
    step.verb = body.substr(0, blank);
    const std::string rest = blank == std::string::npos ? "" : Trim(body.substr(blank));
    auto verb = Verbs().find(step.verb);
    if (verb == Verbs().end()) throw ScenarioError(line, "unknown verb \"" + step.verb + "\"");
    const int before = WordsBeforeText(step.verb);
    std::string tail;
    try {
      if (before < 0) {
        step.words = SplitWords(rest);
      } else {
        // Only the words before the text are split; the text itself is kept raw in tail, quotes
        // included, for ValueText to judge. An empty tail is not added, so a missing text fails
        // the word count below.
        step.words = SplitWords(rest.substr(0, EndOfWords(rest, before)));
        tail = AfterWords(rest, before);
        if (!tail.empty()) step.words.push_back(tail);
      }
    } catch (const std::invalid_argument& e) {
      throw ScenarioError(line, e.what());
    }
    const int count = static_cast<int>(step.words.size());
    const Shape shape = verb->second;
    // A negative maximum means no upper limit. The lines after this may read words[0], or words[1]
    // for "expect", because the minimum has been enforced here.
    if (count < shape.minWords || (shape.maxWords >= 0 && count > shape.maxWords))
      throw ScenarioError(line, "\"" + step.verb + "\" takes " +
                                    (shape.minWords == shape.maxWords ? std::to_string(shape.minWords)
                                     : shape.maxWords < 0            ? "at least " + std::to_string(shape.minWords)
                                                           : std::to_string(shape.minWords) + " to " + std::to_string(shape.maxWords)) +
                                    " words, found " + std::to_string(count));
    const std::string& v = step.verb;
    if (v == "set" || v == "formula" || v == "expect" || v == "print") step.ref = ParseRef(step.words[0], line);
    // A sheet's tab, or with SHEET!CELL a cell of the sheet in front.
    if (v == "select" && step.words[0].find('!') != std::string::npos) step.ref = ParseRef(step.words[0], line);
    if (v == "set") step.text = ValueText(tail, line);
    if (v == "formula") {
      step.text = tail;
      // The formula is taken raw, without ValueText, so the quotes in it stay.
      if (step.text.empty() || step.text.front() != '=') throw ScenarioError(line, "a formula begins with \"=\"");
    }
    if (v == "form" || v == "expect-form") step.text = ValueText(tail, line);
    if (v == "expect-message") step.text = ValueText(tail, line);
    if (v == "expect") {
      step.text = step.words[1];
      if (count == 3) {
        const char* end = nullptr;
        const double tolerance = c_locale::ReadNumber(step.words[2].c_str(), &end);
        // Refuses a word where no number was read, one with characters left behind the number, and
        // a negative one. Written as !(x >= 0), the last test also catches NaN, for which every
        // comparison is false.
        if (end == step.words[2].c_str() || *end != '\0' || !(tolerance >= 0))
          throw ScenarioError(line, "the tolerance \"" + step.words[2] + "\" is not a number of 0 or more");
        step.tolerance = tolerance;
      }
    }
    if (v == "answer") {
      const std::string& n = step.words[0];
      if (n != "1" && n != "2" && n != "3" && n != "4" && n != "5" && n != "6" && n != "7")
        throw ScenarioError(line, "an answer is 1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes or 7 No");
      // The word is a single digit from 1 to 7 by now, so subtracting '0' gives its value.
      step.answer = n[0] - '0';
    }
    if (v == "pick") {
      step.text = ValueText(tail, line);
      // Looks at the raw tail, so only the bare word cancels; "cancel" in quotes is a file of that
      // name.
      step.cancel = tail == "cancel";
      if (!step.cancel) CheckOutputPath(step.text, line);
    }
    if (v == "db") {
      CheckOutputPath(step.words[0], line);
      // The first word is the path to write, the rest are scripts. The least length of 5 asks for
      // a name before .sql and is tested first, so that size() - 4 cannot wrap around.
      for (size_t i = 1; i < step.words.size(); ++i)
        if (step.words[i].size() < 5 || step.words[i].substr(step.words[i].size() - 4) != ".sql")
          throw ScenarioError(line, "\"" + step.words[i] + "\" is not a .sql file");
    }
    if (v == "save") {
      CheckOutputPath(step.words[0], line);
      if (step.words[0].size() < 6 || step.words[0].substr(step.words[0].size() - 5) != ".xlsx")
        throw ScenarioError(line, "the workbook is saved as a .xlsx file");
    }
    if (v == "charts") CheckOutputPath(step.words[0], line);
    if (v == "include") {
      if (includes == Includes::Refused) throw ScenarioError(line, "an include is read only from a scenario file");
      // Only the path is recorded; the included file is not opened here, and the step stays in the
      // list for the caller to resolve.
      step.text = step.words[0];
      CheckRelativePath(step.text, line, "the scenario's folder");
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

}  // namespace palvex::driver
