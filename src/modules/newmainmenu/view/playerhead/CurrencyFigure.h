#pragma once

#include <optional>
#include <string>

#include "runtime/core/Object.h"

namespace rt {
class TextBox;
}

namespace kesra {
class TextColorChange;
}

namespace kesra::newmainmenu {

/// A balance in short form. On a change the old text flashes red for a second, then gives way to the latest amount.
class CurrencyFigure : public rt::Object {
 public:
  CurrencyFigure(rt::Ref<rt::TextBox> field, std::uint32_t baseColor);

  /// 100000 reads "100000", and 100001 "10万".
  static std::string format(double amount);

  void show(double amount);

 private:
  void write();

  rt::Ref<rt::TextBox> field_;
  rt::Ref<TextColorChange> flasher_;
  std::optional<double> amount_;
};

}  // namespace kesra::newmainmenu
