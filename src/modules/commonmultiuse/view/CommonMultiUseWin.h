#pragma once

#include "ui/custom/BaseWin.h"

namespace kesra {
class TextField;
}

namespace kesra::commonmultiuse {

struct CommonMultiUseShowVo;

/// Asks for a count from 1 to the request's maximum and answers under the request's own notification.
class CommonMultiUseWin : public BaseWin {
 public:
  /// What a cancelled or closed dialog answers under.
  static constexpr char CANCEL[] = "cancel";

  CommonMultiUseWin();

  /// A maximum for the next showing only, in place of the request's; 0 for none.
  static void setMax(int max);

  void init() override;
  void showOn(const rt::Ref<BasicVO>& record) override;
  void showOff(const rt::Ref<BasicVO>& record) override;
  void setVisible(bool visible) override;

 private:
  void prepareAndShow();
  void center();
  void onInput();
  void onMax();
  void onConfirm();
  void onCancel();
  void answer(const std::string& noteName, int count);

  rt::Ref<CommonMultiUseShowVo> request_;
  rt::Ref<TextField> inPut_;
  bool layoutAsked_ = false;
};

}  // namespace kesra::commonmultiuse
