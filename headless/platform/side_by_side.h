#pragma once
#include <functional>
#include <vector>

namespace palvex::headless {

// Runs every task, on several threads when the machine has them (the calling one among them);
// the tasks must write nothing that another reads or writes. The first failure, in the tasks'
// order, is raised once all of them have ended.
void RunSideBySide(const std::vector<std::function<void()>>& tasks);

}  // namespace palvex::headless
