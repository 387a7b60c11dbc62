/*
 * Shows a prompt that names one partner and reports the player's choice as an event. showInfo
 * fills the text and keeps the partner's id; both buttons end in answer, which sends that id with
 * the action, so showInfo has to run before the player can answer.
 */
#include "modules/companion/view/ComPopInfoWin.h"

#include "data/model/ClientConfigVO.h"
#include "data/model/event/CompanionEvent.h"
#include "data/model/partner/LayOut.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/text/TextField.h"
#include "runtime/text/Markup.h"
#include "ui/motion/LocalAndGlobal.h"

namespace kesra::companion {
namespace {

constexpr char kWarning[] = "注意！解雇的伙伴身上的装备不能复原<br></br>云屿贝将自动返回背包<br></br>确定解雇";
constexpr int kDismiss = 4, kKeep = 8;

}  // namespace

void ComPopInfoWin::init() {
  BaseWin::init();
  setMode(true);
  setVisible(false);
  widget<TextField>("textTip")->setText("提示");
  widget<Button>("trueBTN")->on(rt::Click, {this, [this] { answer(kDismiss); }});
  widget<Button>("close")->on(rt::Click, {this, [this] { answer(kKeep); }});
  if (isTouchBuild()) LocalAndGlobal::center(panelContainer, {}, true);
}

void ComPopInfoWin::showInfo(const ExItemBaseVO& partner) {
  const auto offered = LayOut::getInstance();
  offered->personName = partner.personName;
  offered->personQuality = partner.quality;
  // The text is set as HTML, so the name is escaped before the colour markup goes round it; LayOut
  // keeps the raw name.
  const std::string name =
      rt::inColor(XMLHelper::getColorByQualityByPartner(partner.quality), rt::escapeMarkup(partner.personName));
  widget<TextField>("tipContent")->setHtmlText(std::string(kWarning) + name + "吗？");
  personId_ = partner.id;
}

void ComPopInfoWin::answer(int action) {
  // Hidden first, so that listeners run with the prompt already gone.
  setVisible(false);
  CompanionEvent event;
  event.actionType = action;
  event.personNumber = personId_;
  dispatch(event);
}

}  // namespace kesra::companion
