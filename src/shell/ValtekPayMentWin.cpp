#include "shell/ValtekPayMentWin.h"

#include <limits>
#include <utility>

#include "res/util/ClassFactory.h"
#include "res/util/DisplayUtil.h"
#include "runtime/art/ArtClip.h"
#include "runtime/core/App.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextBox.h"
#include "ui/utils/DataHelper.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/InfoText.h"
#include "ui/win/BackKey.h"

namespace kesra {

rt::Ref<ValtekPayMentWin> ValtekPayMentWin::getInstance() { return &rt::instance<ValtekPayMentWin>(); }

void ValtekPayMentWin::onMade() {
  Sprite::onMade();
  setName("ValtekPaymentWin");
  setVisible(false);
  art_ = ClassFactory::getClassRefrenceObj("com.valtek.swc.ks.PayMent");
  addChild(art_);
  art_->part("payBtn")->on(rt::Click, {this, &ValtekPayMentWin::confirm});
  art_->part("closeBtn")->on(rt::Click, {this, &ValtekPayMentWin::close});
  // The field keeps the last amount; letters and fractions are let in and answered at the confirm.
  DisplayHelper::replaceOnTap(art_->part<rt::TextBox>("inputTxt"));
}

void ValtekPayMentWin::show(const rt::Ref<rt::Container>& container, const OnAmount& onAmount) {
  setVisible(true);
  container->addChild(this);
  // The stage's own width is that of its content, which may reach far beyond the screen.
  const auto screen = container.as<rt::Stage>();
  const rt::Size area = screen ? screen->size() : rt::Size{container->width(), container->height()};
  DisplayUtil::centerGraph(art_, {0, 0, area.width, area.height});
  onAmount_ = onAmount;
  // It stands over the windows, off their stack, often over the window whose button opened it: the back key closes it
  // and leaves that window be.
  backkey::hold(*this, {this, &ValtekPayMentWin::close});
}

void ValtekPayMentWin::close() {
  backkey::release(*this);
  setVisible(false);
}

void ValtekPayMentWin::confirm() {
  const double amount = rt::toNumber(art_->part<rt::TextBox>("inputTxt")->text());
  const bool isValid = amount >= 1 && amount <= std::numeric_limits<int>::max();
  if (!isValid) {
    DisplayHelper::showInfoTxt("输入整数大于零的整数");
  } else if (onAmount_) {
    PayMentVO payment;
    payment.payNum = rt::toInt(amount);
    std::exchange(onAmount_, {})(payment);
    close();
  }
}

void ValtekPayMentWin::dispose() {
  backkey::release(*this);
  onAmount_ = {};
  art_->part("payBtn")->offAll(this);
  art_->part("closeBtn")->offAll(this);
  Sprite::dispose();
}

}  // namespace kesra
