#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Value.h"

namespace kesra {

/// A parsed filter text such as "Stage_ID==7 && Monster_Order>=2". Both sides of a condition compare as integers. A
/// condition that cannot be read is ignored, so "" and "*" accept every row.
class RowFilter {
 public:
  explicit RowFilter(std::string_view where);

  bool accepts(const rt::Value& row) const;

 private:
  struct Condition {
    std::string column;
    bool (*holds)(int cell, int value);
    int value;
  };

  void addCondition(std::string_view text);

  std::vector<Condition> conditions_;
};

}  // namespace kesra
