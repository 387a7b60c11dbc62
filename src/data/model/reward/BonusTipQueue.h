#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Object.h"

namespace kesra {

/// Shows the texts of rewards as floating tips, a titled batch at a time. All callers share one queue.
class BonusTipQueue : public rt::Object {
 public:
  struct Tip {
    std::string text;  ///< An empty one still takes its place in a batch.
    int bonusType = 0;
  };

  /// `shown` and `title` also govern the tips that still wait from earlier calls.
  void add(const std::vector<Tip>& tips, bool shown, std::string_view title);

 private:
  void showBatch();
  void show(const Tip& tip, bool opensBatch) const;

  std::vector<Tip> tips_;
  /// 0 while idle.
  std::size_t next_ = 0;
  bool shown_ = true;
  std::string title_;
};

}  // namespace kesra
