/*
 * Creates the quantity window when a request names it, and forwards showing and hiding to it by
 * the same name.
 */
#include "modules/commonmultiuse/view/CommonMultiUsePanel.h"

#include "modules/commonmultiuse/model/CommonMultiUseNote.h"
#include "modules/commonmultiuse/view/CommonMultiUseWin.h"

namespace kesra::commonmultiuse {

void CommonMultiUsePanel::initialize(const rt::Ref<BasicVO>& record) {
  BasicPanel::initialize(record);
  const auto request = record.as<CreateWinVo>();
  // A record of another type or for another window name adds no child here.
  if (request && request->winName == CommonMultiUseNote::WIN) addChild(rt::make<CommonMultiUseWin>());
}

void CommonMultiUsePanel::showOn(const rt::Ref<BasicVO>& record) { getWin(CommonMultiUseNote::WIN)->showOn(record); }

void CommonMultiUsePanel::showOff(const rt::Ref<BasicVO>& record) { getWin(CommonMultiUseNote::WIN)->showOff(record); }

}  // namespace kesra::commonmultiuse
