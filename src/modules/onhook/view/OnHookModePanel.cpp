/*
 * Creates the idle-fight window on request and passes show requests and replies on to it. Until
 * the window exists, both are dropped.
 */
#include "modules/onhook/view/OnHookModePanel.h"

#include "modules/onhook/model/OnHookNote.h"
#include "modules/onhook/view/OnHookWin.h"

namespace kesra::onhook {

void OnHookModePanel::initialize(const rt::Ref<BasicVO>& record) {
  BasicPanel::initialize(record);
  const auto request = record.as<CreateWinVo>();
  // A record of another kind, or one naming another window, adds nothing.
  if (request && request->winName == OnHookNote::WIN) addChild(rt::make<OnHookWin>());
}

void OnHookModePanel::showOn(const rt::Ref<BasicVO>& record) {
  if (const auto window = getWin(OnHookNote::WIN)) window->showOn(record);
}

void OnHookModePanel::update(const rt::Ref<BasicVO>& record) {
  if (const auto window = getWin(OnHookNote::WIN)) window->update(record);
}

}  // namespace kesra::onhook
