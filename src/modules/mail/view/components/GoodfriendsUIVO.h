#pragma once

#include <string>

#include "runtime/core/Callback.h"
#include "runtime/core/Object.h"
#include "runtime/display/InputEvents.h"

namespace kesra {
class TextField;
class ToggleButton;
}  // namespace kesra

namespace kesra::mail {

/// One row of the friend picker. Releasing the pointer over its toggle chooses the row's friend.
class GoodfriendsUIVO : public rt::Object {
 public:
  using Choose = rt::Callback<void(const rt::Ref<ToggleButton>&, const std::string&, const std::string&)>;

  GoodfriendsUIVO(rt::Ref<ToggleButton> chooseBtn, rt::Ref<TextField> playName, rt::Ref<TextField> levelText,
                  Choose choose);
  void onMade() override;

  /// By the y of the row that holds the name.
  static bool compareY(const rt::Ref<GoodfriendsUIVO>& a, const rt::Ref<GoodfriendsUIVO>& b);

  const rt::Ref<ToggleButton> chooseBtn;
  const rt::Ref<TextField> playName, levelText;

 private:
  void onRelease(rt::PointerEvent& event);

  Choose choose_;
};

}  // namespace kesra::mail
