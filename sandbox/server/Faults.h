#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace sandbox {

/// What the servers could not answer. Safe to use from any thread.
class Faults {
 public:
  void add(std::string line) {
    const std::lock_guard lock(mutex_);
    lines_.push_back(std::move(line));
  }

  std::vector<std::string> take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(lines_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> lines_;
};

}  // namespace sandbox
