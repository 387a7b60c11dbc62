#pragma once

#include <vector>

#include "ui/custom/BaseWin.h"

namespace kesra {
class StateImage;
}

namespace kesra::revivetips {

struct ReviveTipsResultVO;
struct ReviveTipsShowVO;

/// Shows the number that its sender pushes, in three digit images, and reports the button.
class ReviveTipsWin : public BaseWin {
 public:
  ReviveTipsWin();

  void init() override;
  void showOn(const rt::Ref<BasicVO>& record) override;
  void showOff(const rt::Ref<BasicVO>& record) override;
  /// A ReviveTimeVO draws its number and shows the dialog.
  void update(const rt::Ref<BasicVO>& record) override;

 private:
  void onPress();

  rt::Ref<ReviveTipsShowVO> request_;
  rt::Ref<ReviveTipsResultVO> answer_;
  std::vector<rt::Ref<StateImage>> digits_;
  bool layoutAsked_ = false;
};

}  // namespace kesra::revivetips
