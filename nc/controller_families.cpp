#include "nc/controller_families.h"

#include <algorithm>
#include <vector>

namespace palvex::nc {
namespace {

// In the order of the dialect list; the return words are named in this order.
const std::array<const ControllerFamily*, 4>& Families() {
  static const std::array<const ControllerFamily*, 4> families{
      {&kFanucMeldasFamily, &kOspFamily, &kSiemensFamily, &kHeidenhainFamily}};
  return families;
}

}  // namespace

const ControllerFamily* FindFamily(const std::string& dialect) {
  for (const ControllerFamily* family : Families())
    for (const char* text : family->dialects)
      if (text && dialect == text) return family;
  return nullptr;
}

const ControllerFamily& FamilyOfMainHead(const std::string& firstLine) {
  const ControllerFamily* claimsTheRest = nullptr;
  for (const ControllerFamily* family : Families()) {
    if (!family->ownsMainHead) claimsTheRest = family;
    else if (family->ownsMainHead(firstLine)) return *family;
  }
  return *claimsTheRest;
}

bool IsReturnWord(const std::string& line) {
  for (const ControllerFamily* family : Families())
    if (line == family->returnWord) return true;
  return false;
}

std::string ReturnWordList() {
  std::vector<std::string> words;
  for (const ControllerFamily* family : Families())
    if (std::find(words.begin(), words.end(), family->returnWord) == words.end()) words.push_back(family->returnWord);
  std::string list;
  for (const std::string& word : words) list += (list.empty() ? "" : "、") + word;
  return list;
}

std::string OToP(std::string text) {
  for (char& ch : text)
    if (ch == 'O') ch = 'P';
  return text;
}

}  // namespace palvex::nc
