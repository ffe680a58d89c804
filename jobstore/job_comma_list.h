#pragma once
#include <string>
#include <vector>

// JobCommaList: a block of cells carried in one text column, the items joined by "," with no
// quoting; a lead list begins with the separator, so its item 0 is always empty.
namespace palvex::jobstore {

inline constexpr char kJobListSeparator = ',';

std::string JoinJobCommaList(const std::vector<std::string>& items, bool lead);

// Split at every ",", exactly and untrimmed; the empty text gives no items.
std::vector<std::string> SplitJobCommaList(const std::string& text);

}  // namespace palvex::jobstore
