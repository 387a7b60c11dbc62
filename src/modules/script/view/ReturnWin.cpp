/*
 * Decides from a sheet row whether a one-button prompt is due, and shows it. checkTemp1 finds the
 * row by id and checkTemp2 by stage; both pass over a row that is done and hand the others to
 * present. A row that comes before init is kept in keptRow_, where a later one replaces it, and
 * init presents it. The check returns false in that case, since nothing is on screen yet.
 */
#include "modules/script/view/ReturnWin.h"

#include <utility>

#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/text/TextField.h"
#include "runtime/display/InputEvents.h"
#include "runtime/mvc/Facade.h"
#include "runtime/tween/Tween.h"

namespace kesra::script {
namespace {

constexpr char kSheet[] = "ScriptSystem_StageRollback";
constexpr char kButtonAnchor[] = "2401";
constexpr char kShowWelcome[] = "SHOW_NEW_WELCOME";
constexpr int kWelcomePop = 2;
constexpr int kToTown = 1, kCloses = 2;

// A row with stage -1 or without a positive flag never counts as done, so it can be shown again.
// Stage 7 with flag 30 is done once the role has flag 30.
bool isDone(const rt::Value& row) {
  const int flag = rt::toInt(row["FLAG_ID"]);
  return rt::toInt(row["Stage_ID"]) != -1 && flag > 0 && role()->hasFlag(static_cast<std::uint32_t>(flag));
}

}  // namespace

ReturnWin::ReturnWin() : BasePopWin("ReturnWin") {}

void ReturnWin::init() {
  BaseWin::init();
  setVisible(false);
  setMode(true);
  text_ = widget<TextField>("textContent");
  text_->setWordWrap(true);
  text_->setMultiline(true);
  button_ = widget("returnbtn");
  setX((FZObj::getInstance()->stageWidth - contentWidth()) / 2);
  role()->displayList->put(kButtonAnchor, button_);
  // This stands at the end because present needs the text field and the button.
  if (!keptRow_.isNone()) present(std::exchange(keptRow_, {}));
}

bool ReturnWin::checkTemp1(int rollBackId) {
  const rt::Value row = XMLHelper::findData(kSheet, rollBackId);
  if (row.isNone() || isDone(row)) return false;
  // The welcome is only a notification, so it is tested first and does not need this window to be
  // ready.
  if (rt::toInt(row["Pop_Type"]) == kWelcomePop) {
    rt::sendNotification(kShowWelcome);
    return true;
  }
  if (!isInit()) {
    keptRow_ = row;
    return false;
  }
  present(row);
  return true;
}

bool ReturnWin::checkTemp2(int stageId) {
  const auto rows = XMLHelper::getDataByExactKey(kSheet, {"Stage_ID"}, {stageId});
  if (rows.empty()) return false;
  const rt::Value& row = rows.front();
  if (isDone(row)) return false;
  if (!isInit()) {
    keptRow_ = row;
    return false;
  }
  present(row);
  if (rt::toInt(row["Stage_ID"]) != -1) {
    const int flag = rt::toInt(row["FLAG_ID"]);
    sendMessage10145(flag);
    // The flag is also set locally, without waiting for a reply to the message.
    if (flag > 0) role()->flagBit()->setBitAt(static_cast<std::uint32_t>(flag), true);
  }
  return true;
}

void ReturnWin::present(const rt::Value& row) {
  text_->setHtmlText(rt::toText(row["Text_Desc"]));
  buttonType_ = rt::toInt(row["Button_Type"]);
  if (buttonType_ == kToTown || buttonType_ == kCloses) button_->on(rt::Click, {this, &ReturnWin::onButton});
  show();
}

void ReturnWin::show() {
  setVisible(true);
  fadeIn();
}

void ReturnWin::setVisible(bool visible) {
  BasePopWin::setVisible(visible);
  // The guide's tips, such as that of the level which the clear before the prompt brought, would show beneath the
  // prompt, and over it while it fades in: they wait while it stands, whatever puts it away.
  tipHold_.hold(this->visible());
}

void ReturnWin::onButton(rt::PointerEvent&) {
  // present adds the handler each time it shows a row with a known button type, so the click takes
  // it off again.
  button_->off(rt::Click, {this, &ReturnWin::onButton});
  if (buttonType_ == kToTown) returnFun();
  setVisible(false);
}

}  // namespace kesra::script
