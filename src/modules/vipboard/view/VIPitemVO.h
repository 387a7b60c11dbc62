#pragma once

#include <vector>

#include "runtime/display/Node.h"

namespace kesra {
class TextField;
}

namespace kesra::vipboard {

/// One of the board's static privilege rows: its name, and its marks and counts in layout order.
struct VIPitemVO : rt::Object {
  explicit VIPitemVO(const rt::Ref<rt::Container>& row);

  /// Empties the name and hides every mark and count.
  void dispose();

  rt::Ref<TextField> nameText;
  std::vector<rt::Ref<rt::Node>> marks, counts;
};

}  // namespace kesra::vipboard
