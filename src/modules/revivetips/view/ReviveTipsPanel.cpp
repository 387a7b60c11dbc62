/*
 * Adds the countdown dialog when a window request names it, then forwards show, hide and update to
 * it. The forwards use getWin's result untested, so initialize must have added the dialog first.
 */
#include "modules/revivetips/view/ReviveTipsPanel.h"

#include "modules/revivetips/model/ReviveTipsRecords.h"
#include "modules/revivetips/view/ReviveTipsWin.h"

namespace kesra::revivetips {

void ReviveTipsPanel::initialize(const rt::Ref<BasicVO>& record) {
  BasicPanel::initialize(record);
  const auto request = record.as<CreateWinVo>();
  if (request && request->winName == WIN) addChild(rt::make<ReviveTipsWin>());
}

void ReviveTipsPanel::showOn(const rt::Ref<BasicVO>& record) { getWin(WIN)->showOn(record); }

void ReviveTipsPanel::showOff(const rt::Ref<BasicVO>& record) { getWin(WIN)->showOff(record); }

void ReviveTipsPanel::update(const rt::Ref<BasicVO>& record) { getWin(WIN)->update(record); }

}  // namespace kesra::revivetips
