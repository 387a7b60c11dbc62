/*
 * Adds the board's window when a creation request names it, and passes showings and state records
 * on to that window.
 */
#include "modules/dailyactivity/view/DailyActivityPanel.h"

#include "modules/dailyactivity/view/DailyActivityWin.h"
#include "ui/basic/Requests.h"

namespace kesra::dailyactivity {

void DailyActivityPanel::initialize(const rt::Ref<BasicVO>& record) {
  BasicPanel::initialize(record);
  const auto request = record.as<CreateWinVo>();
  // A request for another window, or a record of another kind, adds nothing here.
  if (request && request->winName == WIN) addChild(rt::make<DailyActivityWin>());
}

rt::Ref<DailyActivityWin> DailyActivityPanel::wnd() { return getWin<DailyActivityWin>(WIN); }

void DailyActivityPanel::showOn(const rt::Ref<BasicVO>& record) { wnd()->showOn(record); }

void DailyActivityPanel::update(const rt::Ref<BasicVO>& record) { wnd()->update(record); }

}  // namespace kesra::dailyactivity
