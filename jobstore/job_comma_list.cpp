#include "jobstore/job_comma_list.h"

namespace palvex::jobstore {

std::string JoinJobCommaList(const std::vector<std::string>& items, bool lead) {
  std::string text;
  for (size_t i = 0; i < items.size(); ++i) {
    if (lead || i > 0) text.push_back(kJobListSeparator);
    text += items[i];
  }
  return text;
}

std::vector<std::string> SplitJobCommaList(const std::string& text) {
  std::vector<std::string> items;
  if (text.empty()) return items;
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(kJobListSeparator, start);
    if (comma == std::string::npos) {
      items.push_back(text.substr(start));
      return items;
    }
    items.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
}

}  // namespace palvex::jobstore
