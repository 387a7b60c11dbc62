#include "modules/warcraft/view/WarcraftSmallWin.h"

#include "data/model/vo/sheetvo/MissionSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/text/TextField.h"
#include "modules/warcraft/model/WarcraftEvent.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/text/Markup.h"

namespace kesra::warcraft {

void WarcraftSmallWin::init() {
  BaseWin::init();
  setMouseChildren(false);
  setButtonMode(true);
  const auto stage = this->stage();
  setX(stage->stageWidth() - width());
  setY((stage->stageHeight() - height()) / 2 + height());
  setVisible(false);
  on(rt::Click, {this, [this](rt::Event&) { dispatch(WarcraftEvent(WarcraftEvent::kOpenGuide)); }});
  if (func_) func_({});
}

void WarcraftSmallWin::showModel(const task::TaskList& list) {
  if (!dic) return;
  const XMLHelper::Rows chain = XMLHelper::getWarcraftMissionVO();
  const bool finished = !list.empty() && !chain.empty() &&
                        list.back()->missionId() == rt::toInt(chain.back()["Mission_Id"]) &&
                        list.back()->state > task::kClaimable;
  if (list.empty() || finished) return setVisible(false);
  const auto& current = *list.back();
  if (current.state == task::kInProgress || current.state == task::kClaimable) {
    const char* colour = current.state == task::kInProgress ? "#ffffff" : "#10f019";
    widget<TextField>("RightBtnicon.wenbens")
        ->setHtmlText(std::string("<font color='") + colour + "'>" + rt::escapeMarkup(current.obj->Mission_Tips) +
                      "</font>");
  }
  setVisible(true);
}

}  // namespace kesra::warcraft
