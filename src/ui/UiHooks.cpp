/*
 * Fills the slots of swapHooks(), uiServices() and modelHooks() with functions of the window
 * layer, so that a caller of a slot need not name a window class. installUiHooks assigns the
 * slots, and the small functions above it turn a hook's record or text into the matching window
 * call. An alert takes one of two ways, depending on whether AlertBox has an instance at that
 * moment.
 */
#include "ui/UiHooks.h"
#include "ui/story/PlotHelper.h"

#include "data/model/ModelHooks.h"
#include "engine/display/Graph.h"
#include "mdata/SwapHooks.h"
#include "res/UiServices.h"
#include "res/native/ValtekANEManager.h"
#include "ui/overlay/WaitHelper.h"
#include "ui/show/BackgroundHelp.h"
#include "ui/show/PowerMCHelp.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/GameManager.h"
#include "ui/utils/NumHelper.h"
#include "ui/win/AlertBox.h"

namespace kesra {
namespace {

void showConnectionAlert(const SwapAlert& alert) {
  if (!AlertBox::instance()) {
    // Before the scene has made the game's box, the device's own dialog tells of it.
    const auto dialogs = ValtekANEManager::getInstance();
    // The dialog reports its answer as text. Only the number kConfirmed becomes kOk and every
    // other level becomes kCancel, so the callback gets AlertBoxVO's codes here too.
    const auto onAnswer = [callback = alert.callback](const std::string& level) {
      callback(rt::toInt(level) == ValtekANEManager::kConfirmed ? AlertBoxVO::kOk : AlertBoxVO::kCancel);
    };
    return dialogs->showAlert({dialogs, onAnswer}, alert.title, alert.text, "", "确定");
  }
  // This lambda captures nothing: the alert's own callback travels in question.obj and is unboxed
  // when the answer comes. The type named in unbox must stay the type that is boxed below.
  AlertBoxVO question(alert.title, alert.text,
                      [](int answer, const rt::Value& callback) { callback.unbox<rt::Callback<void(int)>>()(answer); });
  question.obj = rt::Value::of(alert.callback);
  question.uniqueflag = alert.uniqueflag;
  question.checkBoxFlag = false;
  question.endsApp = alert.endsApp;
  AlertBox::show(question);
}

void showPlainText(const std::string& text) { DisplayHelper::showInfoTxt(text); }

void showModelText(const ModelHooks::InfoText& text) {
  DisplayHelper::showInfoTxt(text.markup,
                             {.fs = text.size, .tc = text.color, .mod = text.unlimited, .num = text.limit});
}

void presentPartner(const ModelHooks::NewPartner& partner) {
  BackgroundHelp::getInstance()->startBlack(partner.caption, nullptr, partner.icon64, partner.name, partner.quality);
}

}  // namespace

void installUiHooks() {
  swapHooks().showAlert = &showConnectionAlert;
  swapHooks().showStatusInfo = &DisplayHelper::showStatusInfo;
  swapHooks().reloadself = &GameManager::reloadself;
  swapHooks().showInfoTxt = &showPlainText;

  uiServices().initTextureAtlas = &NumHelper::initTextureAtlas;
  uiServices().showInfoTxt = &showPlainText;
  // The WaitHelper instance is fetched now and bound into both slots, whereas showGuide asks for
  // its PlotHelper at each call.
  uiServices().showWait = {WaitHelper::getInstance(), &WaitHelper::showWait};
  uiServices().removeWait = {WaitHelper::getInstance(), &WaitHelper::removeWait};

  modelHooks().showInfoTxt = &showModelText;
  modelHooks().clearInfoTxt = [] { DisplayHelper::tipsRootList().clear(); };
  modelHooks().showPowerRise = [](int power) { rt::make<PowerMCHelp>(power); };
  modelHooks().presentNewPartner = &presentPartner;
  modelHooks().showGuide = [] { PlotHelper::getInstance()->hideOrShowGuide(1); };
}

}  // namespace kesra
