#include "driver/scenario_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "driver/path_inside.h"

namespace palvex::driver {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

class IncludeReader {
 public:
  IncludeReader(fs::path root, fs::path shownRoot) : root_(std::move(root)), shownRoot_(std::move(shownRoot)) {}

  // Reads one file's text into the steps; `file` is its include path (empty for the scenario
  // run), `shown` its name in messages, `real` where it really is.
  void Read(const std::string& text, const std::string& file, const std::string& shown, const fs::path& real) {
    std::vector<Step> parsed;
    try {
      parsed = ParseScenario(text, Includes::Kept);
    } catch (const ScenarioError& e) {
      throw ScenarioError(e.Line(), e.Reason(), shown);
    }
    reading_.push_back(real);
    for (Step& step : parsed) {
      step.file = file;
      if (step.verb != "include") {
        steps_.push_back(std::move(step));
        continue;
      }
      const std::string included = step.text;
      const fs::path target = Resolve(step, shown);
      const auto content = ReadWhole(target);
      if (!content) throw ScenarioError(step.line, "cannot read the included file \"" + included + "\"", shown);
      steps_.push_back(std::move(step));
      Read(*content, included, (shownRoot_ / included).lexically_normal().string(), target);
    }
    reading_.pop_back();
  }

  std::vector<Step> Steps() && { return std::move(steps_); }

 private:
  // Where an include step's file really is, or why it cannot be included.
  fs::path Resolve(const Step& step, const std::string& shown) const {
    const std::string& name = step.text;
    const auto refused = [&](const std::string& reason) { return ScenarioError(step.line, reason, shown); };
    if (reading_.size() > static_cast<size_t>(kIncludeDepth))
      throw refused("includes nest more than " + std::to_string(kIncludeDepth) + " files deep");
    std::error_code error;
    const fs::path lexical = root_ / name;
    if (!fs::exists(lexical, error)) throw refused("the included file \"" + name + "\" does not exist");
    const fs::path real = fs::canonical(lexical, error);
    if (error || !PathInside(real, root_)) throw refused("\"" + name + "\" leads outside the scenario's folder");
    if (!fs::is_regular_file(real, error)) throw refused("\"" + name + "\" is not a file");
    if (std::find(reading_.begin(), reading_.end(), real) != reading_.end())
      throw refused("\"" + name + "\" is being read already: a file cannot include itself, even through others");
    return real;
  }

  fs::path root_;       // the scenario's folder, resolved
  fs::path shownRoot_;  // that folder as the scenario's path names it
  std::vector<fs::path> reading_;  // the files being read, the scenario run first
  std::vector<Step> steps_;
};

}  // namespace

std::vector<Step> ReadScenarioFile(const std::string& path) {
  const auto text = ReadWhole(path);
  if (!text) throw std::runtime_error("cannot read the scenario " + path);
  // The folder is the one the path names (the run reads its SQL files there too), even where
  // the scenario itself is a link to a file elsewhere.
  std::error_code fileError, folderError;
  const fs::path real = fs::canonical(path, fileError);
  const fs::path folder = fs::canonical(fs::absolute(path).parent_path(), folderError);
  if (fileError || folderError) throw std::runtime_error("cannot read the scenario " + path);
  IncludeReader reader(folder, fs::path(path).parent_path());
  reader.Read(*text, "", path, real);
  return std::move(reader).Steps();
}

}  // namespace palvex::driver
