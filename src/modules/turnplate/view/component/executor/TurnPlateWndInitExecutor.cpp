/*
 * Prepares the window between two events. When the layout is built it places the icons where
 * needed, looks up the widgets by their layout keys and stores them in the window, then sets up
 * the result clip, the start button's tip and the press-blocking mask. It ends with the ready
 * event, on which the other executors begin to use those widgets.
 */
#include "modules/turnplate/view/component/executor/TurnPlateWndInitExecutor.h"

#include "data/model/ClientConfigVO.h"
#include "engine/FZObj.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Button.h"
#include "engine/display/MovieClip.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "engine/utils/Util.h"
#include "modules/turnplate/view/events/TurnPlateEvent.h"
#include "ui/custom/AutoAddListener.h"
#include "ui/custom/CompHelper.h"
#include "ui/tips/TipsHelper.h"

namespace kesra::turnplate {
namespace {

// One place on the wheel: the layout keys of its light and its icon, and where the icon goes on a
// small web stage. The row number is the slot number used everywhere else, while the number words
// in the keys run the other way: slot 1 is the "eleven" pair and slot 11 the "one" pair. Prize i
// belongs to row i, not to the widget called i.
struct SlotKeys {
  const char* light;
  const char* icon;
  rt::Point mousePlace;
};

/// Clockwise around the wheel from its left.
constexpr SlotKeys kSlotKeys[TurnPlateWnd::kSlots] = {
    {"luckyWin.turnPlatends", "luckyWin.endsItemIcon", {37, 258}},
    {"luckyWin.turnPlateleven", "luckyWin.elevenItemIcon", {77, 189}},
    {"luckyWin.turnPlateten", "luckyWin.tenItemIcon", {146, 149}},
    {"luckyWin.turnPlatenine", "luckyWin.nineItemIcon", {224, 149}},
    {"luckyWin.turnPlateight", "luckyWin.eightItemIcon", {293, 189}},
    {"luckyWin.turnPlateseven", "luckyWin.sevenItemIcon", {332, 258}},
    {"luckyWin.turnPlatesix", "luckyWin.sixItemIcon", {332, 337}},
    {"luckyWin.turnPlatefive", "luckyWin.fiveItemIcon", {293, 406}},
    {"luckyWin.turnPlatefour", "luckyWin.fourItemIcon", {224, 446}},
    {"luckyWin.turnPlatethree", "luckyWin.threeItemIcon", {146, 446}},
    {"luckyWin.turnPlatetwo", "luckyWin.twoItemIcon", {77, 406}},
    {"luckyWin.turnPlateone", "luckyWin.oneItemIcon", {37, 337}},
};

/// It does not follow the configured interval and limit.
constexpr char kStartTip[] =
    "大转盘每<font color='#ffea00'>3</font>小时恢复<font color='#ffea00'>1</font>次免费次数，最高为<font "
    "color='#ffea00'>3</font>次";

}  // namespace

TurnPlateWndInitExecutor::TurnPlateWndInitExecutor(const rt::Ref<TurnPlateWnd>& window) : Executor(window) {
  window->on(TurnPlateEvent::EVENT_WNDLOAD_OK, {this, &TurnPlateWndInitExecutor::onLayoutBuilt});
}

void TurnPlateWndInitExecutor::onLayoutBuilt() {
  // The mouse places are those of the design size; where the wheel is drawn at twice that size its layout already
  // puts each icon in the middle of its light, as on the touch builds.
  if (isWebBuild() && FZObj::getInstance()->stageWidth <= 1600) placeIconsForMouse();
  // The steps below work on the widgets stored here, so this has to precede them.
  takeWidgets();
  setUpResultClip();
  setUpStartTip();
  addDisableMask();
  if (const auto& winners = window_->m_luckyWin_itemTipTxt) winners->setHtmlText("");
  // Comes last, because the listeners use the widgets and the clip at once, and the mask from the
  // first spin on.
  window_->emit(TurnPlateEvent::EVENT_LOAD_AND_INIT_WND_OK, /*bubbles=*/true);
}

void TurnPlateWndInitExecutor::placeIconsForMouse() {
  // Looks the icons up in the layout itself, since the window's own list is not filled yet. The
  // lights stay where the layout put them. The prize counts are later placed relative to the
  // icons, so the icons must have their final position before any count is drawn.
  for (const SlotKeys& slot : kSlotKeys) {
    if (const auto icon = CompHelper::getComp<Graph>(window_->dic, slot.icon)) icon->setPosition(slot.mousePlace);
  }
}

void TurnPlateWndInitExecutor::takeWidgets() {
  TurnPlateWnd& wnd = *window_;
  const auto& dic = wnd.dic;
  wnd.m_luckyWin = CompHelper::getComp<Graph>(dic, "luckyWin");
  wnd.m_luckyWin_costTxt = CompHelper::getComp<TextField>(dic, "luckyWin.costTxt");
  wnd.m_luckyWin_itemTipTxt = CompHelper::getComp<TextField>(dic, "luckyWin.itemTipTxt");
  wnd.m_luckyWin_close = CompHelper::getComp<Button>(dic, "luckyWin.close");
  wnd.m_luckyWin_circleStart = CompHelper::getComp<Button>(dic, "luckyWin.circleStart");
  wnd.m_luckyWin_turnPlateMC = CompHelper::getComp<MovieClip>(dic, "luckyWin.turnPlateMC");
  wnd.m_luckyWin_txtBox = CompHelper::getComp<Graph>(dic, "luckyWin.txtBox");
  wnd.m_luckyWin_luckyTurnplate = CompHelper::getComp<Graph>(dic, "luckyWin.luckyTurnplate");
  wnd.m_luckyWin_compLine = CompHelper::getComp<Graph>(dic, "luckyWin.compLine");
  wnd.m_luckyWin_goldFillBox = CompHelper::getComp<Graph>(dic, "luckyWin.goldFillBox");
  wnd.m_luckyWin_blueCircle = CompHelper::getComp<Graph>(dic, "luckyWin.blueCircle");
  wnd.m_luckyWin_title = CompHelper::getComp<Graph>(dic, "luckyWin.title");
  // Light and icon of a slot come from the same row, which keeps the running light, the drawn
  // prize and the index of the prize won in agreement.
  for (int slot = 0; slot < TurnPlateWnd::kSlots; ++slot) {
    wnd.m_StateImageList[slot] = CompHelper::getComp<StateImage>(dic, kSlotKeys[slot].light);
    wnd.m_IconList[slot] = CompHelper::getComp<Graph>(dic, kSlotKeys[slot].icon);
  }
}

void TurnPlateWndInitExecutor::setUpResultClip() {
  const auto& clip = window_->m_luckyWin_turnPlateMC;
  if (!clip) return;
  // The clip plays over the wheel and must not take presses from what lies under it.
  AutoAddListener::setMouseEnabled(clip, false);
  // The juggler keeps the clip until the running executor's release takes it out again.
  FZObj::getInstance()->mJuggler->add(clip);
  clip->setVisible(false);
  // Without looping the clip comes to an end, and that end is what the running executor's step
  // looks for to hide it. A looping clip would stay on screen.
  clip->setLoop(false);
  clip->stop();
}

void TurnPlateWndInitExecutor::setUpStartTip() {
  const auto& start = window_->m_luckyWin_circleStart;
  TipsHelper::addTips(start);
  TipsHelper::setTips(start, {kStartTip});
}

void TurnPlateWndInitExecutor::addDisableMask() {
  TurnPlateWnd& wnd = *window_;
  wnd.m_DisableMask = rt::make<Graph>();
  Util::fillRect(wnd.m_DisableMask->graphics(), {-1000, -1000, 4000, 4000}, 0, 0);
  // Hidden until startPlay shows it; stopPlay hides it again. If it stayed visible, the window
  // could not be pressed any more.
  wnd.m_DisableMask->setVisible(false);
  // Added after the layout's own parts, so that it lies above them and gets the presses first.
  wnd.addChild(wnd.m_DisableMask);
}

}  // namespace kesra::turnplate
