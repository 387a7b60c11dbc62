#pragma once

#include <cstdint>

#include "runtime/core/Callback.h"
#include "runtime/core/Value.h"

namespace rt {
class TextBox;
}

namespace kesra {

/// Flashes a number for one second, green for a rise and red otherwise, before it shows the new value.
class TextColorChange : public rt::Object {
 public:
  /// As `compare`: the number that the field shows.
  static constexpr int kShownNumber = -1;

  explicit TextColorChange(std::uint32_t baseColor = 0xFFFF00) : baseColor_(baseColor) {}

  /// Ignored, and its value lost, while a flash runs. With `reverse`, a smaller value counts as the rise.
  void change(const rt::Ref<rt::TextBox>& field, rt::Value value, int compare = kShownNumber,
              rt::Callback<> onDone = {}, bool reverse = false);

 private:
  void toggleColor();
  void finish();

  std::uint32_t baseColor_;
  rt::Weak<rt::TextBox> field_;
  rt::Value value_;
  int compare_ = kShownNumber;
  rt::Callback<> onDone_;
  bool reverse_ = false;
  bool ready_ = true;
};

}  // namespace kesra
