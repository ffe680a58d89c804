/*
 * Shares tasks among threads through one atomic counter, each thread taking the next index until
 * none is left. A failing task does not stop the others.
 */
#include "headless/platform/side_by_side.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>

namespace palvex::headless {
namespace {

constexpr unsigned kMostThreads = 8;

}  // namespace

void RunSideBySide(const std::vector<std::function<void()>>& tasks) {
  // One slot per task, so threads record failures without a lock.
  std::vector<std::exception_ptr> failures(tasks.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < tasks.size(); i = next++) {
      try {
        tasks[i]();
      } catch (...) {
        failures[i] = std::current_exception();
      }
    }
  };
  // hardware_concurrency may return 0, hence the 1. Three tasks on 16 processors give 3 threads:
  // two helpers and the caller.
  const size_t threads = std::min<size_t>({tasks.size(), std::max(1u, std::thread::hardware_concurrency()), kMostThreads});
  std::vector<std::thread> helpers;
  for (size_t t = 1; t < threads; ++t) {
    try {
      helpers.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // fewer threads do the same work
    }
  }
  work();
  for (std::thread& helper : helpers) helper.join();
  for (const std::exception_ptr& failure : failures)
    if (failure) std::rethrow_exception(failure);
}

}  // namespace palvex::headless
