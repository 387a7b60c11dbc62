/*
 * Turns show and hide notes into calls on the panel's windows, and the windows' events into a
 * guide to open or a claim for the server. Each window opens in one of two ways: at once when its
 * layout is there, otherwise by setting a callback and requesting the layout. The last chain list
 * stays in warcraftData, so a window whose layout comes late still shows the newest state.
 */
#include "modules/warcraft/view/WarcraftMediator.h"

#include "data/model/MainType.h"
#include "modules/task/model/TaskMessages.h"
#include "modules/task/model/TaskNote.h"
#include "modules/warcraft/model/WarcraftEvent.h"
#include "modules/warcraft/view/FuliWin.h"
#include "modules/warcraft/view/WarcraftPanel.h"
#include "modules/warcraft/view/WarcraftSmallWin.h"
#include "modules/warcraft/view/WarcraftWin.h"
#include "runtime/core/Text.h"
#include "runtime/mvc/Facade.h"

namespace kesra::warcraft {

WarcraftMediator::WarcraftMediator(const rt::Ref<WarcraftPanel>& panel) : Mediator(NAME, panel) {
  listen(MainType::SHOW, {this, &WarcraftMediator::onShow});
  listen(MainType::HIDE, {this, &WarcraftMediator::onHide});
  for (const char* ignored : {MainType::INIT, MainType::REMOVE}) listen(ignored, [](const rt::Notification&) {});
}

rt::Ref<WarcraftPanel> WarcraftMediator::panel() const { return viewComponent().cast<WarcraftPanel>(); }

void WarcraftMediator::onShow(const rt::Notification& note) {
  if (note.type == MainType::WARCRAFT_SMALL) return updateChain(note.body);
  if (note.type == MainType::WARCRAFT) return openGuide();
  if (note.type == MainType::FULI) return openFuli();
}

void WarcraftMediator::onHide(const rt::Notification& note) {
  const auto board = panel();
  // hasInit makes the window object if there is none but requests no layout, and a window without
  // a layout has nothing to close.
  if (note.type == MainType::WARCRAFT && board->hasInit()) board->closeModule();
  if (note.type == MainType::WARCRAFT_SMALL && board->hasInit(true)) board->closeModule(true);
}

void WarcraftMediator::updateChain(const rt::Value& body) {
  // A body that is no list leaves the kept one in place, while an empty list replaces it and so
  // closes the tracker below.
  if (body.isList()) warcraftData = task::taskListOf(body);
  const auto board = panel();
  const bool some = warcraftData && !warcraftData->empty();
  if (!board->hasInit(true) && some) {
    const auto tracker = board->smallWin();
    // Set before the layout is requested, so that it is in place when init runs it. It reads
    // data() at that moment, not now, so a list that came during loading is the one shown.
    tracker->setCallBack(
        {this, [this](const rt::Value&) {
           const auto shown = panel();
           shown->smallWin()->on(WarcraftEvent::WARCRAFT_EVENT, {this, &WarcraftMediator::onWindowEvent});
           shown->showSmallWin(data());
         }});
    tracker->requestLayout(WarcraftSmallWin::kLayout);
  } else if (board->hasInit(true) && some) {
    board->showSmallWin(data());
  } else if (board->hasInit(true)) {
    board->closeModule(true);
  }
  // Only an open guide is refreshed, because showWarcraftWin would also open a hidden one.
  if (board->hasInit() && board->warcraftWin()->visible()) board->showWarcraftWin(data());
}

void WarcraftMediator::openGuide() {
  const auto board = panel();
  if (board->hasInit()) return board->showWarcraftWin(data());
  const auto guide = board->warcraftWin();
  guide->setCallBack(
      {this, [this](const rt::Value&) {
         const auto shown = panel();
         shown->warcraftWin()->on(WarcraftEvent::WARCRAFT_EVENT, {this, &WarcraftMediator::onWindowEvent});
         shown->showWarcraftWin(data());
       }});
  guide->requestLayout(WarcraftWin::kLayout);
}

void WarcraftMediator::openFuli() {
  const auto board = panel();
  if (board->fuliHasInit()) return board->showFuliWin();
  const auto welfare = board->fuliWin();
  welfare->setCallBack({this, [this](const rt::Value&) { panel()->showFuliWin(); }});
  welfare->requestLayout(FuliWin::kLayout);
}

void WarcraftMediator::onWindowEvent(WarcraftEvent& event) {
  if (event.actionType == WarcraftEvent::kOpenGuide) return openGuide();
  if (event.actionType != WarcraftEvent::kClaim) return;
  // The reward text goes along as its entries: "8:101,1,5;3:200" is sent as "8:101,1,5" and
  // "3:200".
  rt::sendNotification(task::TaskNote::SERVER_QUEST,
                       task::Msg10058::createMsg(event.missionID, rt::text::split(event.awardStr, ";")));
}

}  // namespace kesra::warcraft
