#include "ui/UiHooks.h"

#include "mdata/SwapHooks.h"
#include "res/UiServices.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/GameManager.h"
#include "ui/utils/NumHelper.h"
#include "ui/win/AlertBox.h"

namespace kesra {
namespace {

void showConnectionAlert(const SwapAlert& alert) {
  AlertBoxVO question(alert.title, alert.text,
                      [](int answer, const rt::Value& callback) { callback.unbox<rt::Callback<void(int)>>()(answer); });
  question.obj = rt::Value::of(alert.callback);
  question.uniqueflag = alert.uniqueflag;
  question.checkBoxFlag = false;
  AlertBox::show(question);
}

}  // namespace

void installUiHooks() {
  swapHooks().showAlert = &showConnectionAlert;
  swapHooks().showStatusInfo = &DisplayHelper::showStatusInfo;
  swapHooks().reloadself = &GameManager::reloadself;
  uiServices().initTextureAtlas = &NumHelper::initTextureAtlas;
}

}  // namespace kesra
