#pragma once

#include <string_view>

#include "engine/text/TextField.h"

namespace kesra::mail {

/// The count on an attachment slot, outlined in black, grown from the right. It shows only a count above 0.
class AccText : public TextField {
 public:
  void onMade() override;
  /// Markup whose number stands between the first ">" and the first "</font>"; an empty text hides the label.
  void setText(std::string_view markup) override;
  /// The number that a label's markup carries, 0 when there is none.
  static double countOf(std::string_view markup);
};

}  // namespace kesra::mail
