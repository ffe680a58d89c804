#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "headless/workbook_template.h"

namespace palvex::layout {

// A copy of the template with one edit, so that each case shows one missing item.
class TrimmedTemplate {
 public:
  // Removes from the file every line that starts with one of the prefixes, separated by ';'.
  TrimmedTemplate(const std::string& file, const std::string& prefixes) {
    std::vector<std::string> starts;
    std::stringstream list(prefixes);
    for (std::string p; std::getline(list, p, ';');) starts.push_back(p);
    folder_ = std::filesystem::temp_directory_path() / ("palvex-census-" + std::to_string(::getpid()) + "-" + std::to_string(++count_));
    std::filesystem::remove_all(folder_);
    std::filesystem::copy(headless::DefaultTemplateFolder(), folder_, std::filesystem::copy_options::recursive);
    const std::filesystem::path path = folder_ / file;
    std::ifstream in(path);
    std::stringstream kept;
    for (std::string l; std::getline(in, l);) {
      bool removed = false;
      for (const std::string& start : starts) removed = removed || l.rfind(start, 0) == 0;
      if (!removed) kept << l << "\n";
    }
    in.close();
    std::ofstream(path) << kept.str();
  }
  ~TrimmedTemplate() { std::filesystem::remove_all(folder_); }
  // Adds lines at the end of a file of the copy, or takes a file away.
  void Append(const std::string& file, const std::string& lines) const {
    std::ofstream(folder_ / file, std::ios::app) << lines;
  }
  void Remove(const std::string& file) const { std::filesystem::remove(folder_ / file); }
  std::string Folder() const { return folder_.string(); }

 private:
  std::filesystem::path folder_;
  static inline int count_ = 0;
};

}  // namespace palvex::layout
