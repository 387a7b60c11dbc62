#include "modules/warcraft/view/WarcraftSmallWin.h"

#include <cmath>

#include "data/model/menu/MainMenuManage.h"
#include "data/model/vo/sheetvo/MissionSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/text/TextField.h"
#include "modules/timedevent/model/TimedEventNote.h"
#include "modules/warcraft/model/WarcraftEvent.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/text/Markup.h"
#include "ui/utils/MenuManageVO.h"

namespace kesra::warcraft {
namespace {

/// A tip over two lines or more shares its characters out evenly over them, so that no character stands alone on the
/// last: the field takes the narrowest width that keeps the number of lines, centred in the area the layout gave it.
void balanceLines(TextField& field, const rt::Rect& area) {
  field.setX(area.x);
  field.setWidth(area.width);
  const int lines = field.numLines();
  if (lines < 2) return;
  double width = area.width;
  while (width > 1) {
    field.setWidth(width - 1);
    if (field.numLines() != lines) break;
    --width;
  }
  field.setWidth(width);
  field.setX(area.x + std::floor((area.width - width) / 2));
}

/// The main screen stands on a screen that the card would cover at its edge: one of the timed events' own screens
/// (their scene, or one of their fights), the arena, whose figures it would stand over, the sea chart, whose compass
/// it would stand over, with the idle fights opened from it, or the battle of the guilds' or of the factions' war.
bool onAScreenWithoutTheCard() {
  using namespace timedevent::EventScreen;
  const int screen = MainMenuManage::getInstance()->mode();
  return screen == kBoss || screen == kSiege || screen == kIsland || screen == kFight || screen == MenuType::kArena ||
         screen == MenuType::kWorldMap || screen == MenuType::kIdleFighting || screen == MenuType::kFactionWarFight;
}

}  // namespace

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
    const auto tip = widget<TextField>("RightBtnicon.wenbens");
    // Taken from each field the layout builds, before the first tip narrows it: a layout built again, at another size,
    // stands its field elsewhere.
    if (tipField_.get() != tip.get()) {
      tipField_ = tip;
      tipArea_ = rt::Rect{tip->x(), tip->y(), tip->width(), tip->height()};
    }
    tip->setHtmlText(std::string("<font color='") + colour + "'>" + rt::escapeMarkup(current.obj->Mission_Tips) +
                     "</font>");
    balanceLines(*tip, tipArea_);
  }
  // These screens hide the card as they open, and the task lists that come while they show (after an event's fight,
  // an arena's challenge, the idle fights or a war's replayed duel) bring the chain back: the card keeps away until
  // the screen is left, and each of them shows it again on leaving.
  setVisible(!onAScreenWithoutTheCard());
}

}  // namespace kesra::warcraft
