/*
 * Fetches the server list over HTTP, sorts it and lays it out as buttons in a scroll area.
 * loginSucess sends the request, onList checks the answer, and buildList clears the old entries
 * before it makes new ones. The recommended entry and the last-server slot lie outside the scroll
 * area and are filled separately. A click on an entry of either kind, or on a filled last-server
 * slot, ends in pick, which hands the server on to ServerInfoManager.
 */
#include "shell/applogin/ServiceWin.h"

#include <algorithm>
#include <utility>

#include "data/model/ClientConfigVO.h"
#include "engine/utils/ValtekDebug.h"
#include "res/util/ClassFactory.h"
#include "runtime/art/ArtClip.h"
#include "runtime/codec/Json.h"
#include "runtime/display/InputEvents.h"
#include "runtime/io/Http.h"
#include "shell/applogin/LoginDBHelper.h"
#include "shell/applogin/ServerInfoManager.h"
#include "shell/applogin/ServiceBtn.h"
#include "shell/applogin/StatusComponent.h"
#include "shell/version/VersionXMLParse.h"
#include "ui/touchscroll/ScrollableContainer.h"
#include "ui/utils/InfoText.h"

namespace kesra::applogin {
namespace {

/// Columns, and the rows that fill the visible height.
constexpr int kServersAcross = 3;

// Spreads three items with equal gaps before, between and after them. With a room of 400 and a
// size of 120 the gap is (400 - 360) / 4 = 10, which puts the items at 10, 140 and 270. Index 3, a
// fourth row, lands at 400, just past the visible height, and is reached by scrolling.
double placeAmongThree(int index, double room, double size) {
  const int gap = rt::toInt((room - kServersAcross * size) / (kServersAcross + 1));
  return gap * (index + 1) + size * index;
}

}  // namespace

void ServiceWin::onMade() {
  hide();
  skin_ = ClassFactory::getClassRefrenceObj("com.valtek.ks.Service");
  addChild(skin_);
  skin_->part("tuijian1.fwqzt")->setVisible(false);
  const auto area = skin_->clip("listContainer");
  // Measured before layOut puts the scroller into this same clip; both the spacing of the entries
  // and the scroller's size come from these figures.
  listSize_ = {area->width(), area->height()};
  listLayer_ = rt::make<rt::Container>();
  listLayer_->setName("scrollContainer");

  // The skin's change button, "ChoiceService.qiehuan", has no action.
  showLastServer({});
  // Reads serverData_ at the time of the click, so it follows each later showLastServer, and an
  // empty slot does nothing.
  skin_->part("lastBtn")->on(rt::Click, {this, [this] {
                                           if (serverData_) pick(serverData_);
                                         }});
}

void ServiceWin::loginSucess() {
  show();
  const auto local = version::VersionXMLParse::getInstance();
  rt::http::get(local->getServerListUrl() + local->getPlat(), {this, &ServiceWin::onList});
  StatusComponent::getStance()->showTxt("同步服务器列表");
}

void ServiceWin::onList(const rt::http::Response& response) {
  StatusComponent::getStance()->hide();
  // A failed request and a text that is no JSON both end up as something other than a list, and
  // share the error path. An empty list passes this check and is dealt with in buildList.
  const rt::Value servers = response.ok() ? rt::json::tryParse(response.text()) : rt::Value();
  if (!servers.isList()) {
    DisplayHelper::showInfoTxt("读取服务器列表出错");
    return onListFailed();
  }
  clientConfig()->serverList = servers;
  buildList(servers.list());
}

void ServiceWin::buildList(rt::ValueList& servers) {
  clearList();
  // Compares the ids as numbers, highest first: 3, 12, 7 becomes 12, 7, 3, so that 12 is at the
  // front for recommend. Entries with equal ids keep the order in which they were sent.
  std::ranges::stable_sort(servers, std::greater(),
                           [](const rt::Value& server) { return rt::toInt(server["serverId"]); });
  if (servers.empty()) {
    DisplayHelper::showInfoTxt("平台ID有问题");
  } else {
    layOut(servers);
    // Done once in the window's life, since recommend takes the art's slot away; later lists leave
    // that entry as it is.
    if (!recommended_) recommend(servers.front());
  }
  showLastServer(LoginDBHelper::getInstance()->getAccountInfo());
  ValtekDebug::log("服务器列表完成");
}

void ServiceWin::layOut(const rt::ValueList& servers) {
  double bottom = 0;
  for (int i = 0; const rt::Value& server : servers) {
    const auto button = makeButton(server);
    button->setPosition(placeAmongThree(i % kServersAcross, listSize_.width, button->width()),
                        placeAmongThree(i / kServersAcross, listSize_.height, button->height()));
    listLayer_->addChild(button);
    // Rows only go downwards, so the last button gives the lower edge of the whole list, which the
    // fill below needs.
    bottom = button->y() + button->height();
    ++i;
  }
  // Lets a drag that begins between the entries reach the scroller.
  listLayer_->graphics().beginFill(0, 0);
  listLayer_->graphics().drawRect(0, 0, listSize_.width, bottom);
  listLayer_->graphics().endFill();

  scroller_ = rt::make<touchscroll::ScrollableContainer>();
  scroller_->setVerticalScrollEnabled(true);
  scroller_->setHorizontalScrollEnabled(false);
  scroller_->setStyle("bgAlpha", 0);
  scroller_->setWidth(listSize_.width);
  scroller_->setHeight(listSize_.height);
  skin_->clip("listContainer")->addChild(scroller_);
  scroller_->addChild(listLayer_);
}

void ServiceWin::recommend(const rt::Value& server) {
  const auto slot = skin_->part("tuijian1");
  recommended_ = makeButton(server);
  recommended_->setName("recommended");
  recommended_->setPosition(slot->position());
  // The entry takes the slot's place as the skin draws it, at the slot's scale on a screen that enlarges it.
  recommended_->setScaleX(slot->scaleX());
  recommended_->setScaleY(slot->scaleY());
  // The parent is reached through the slot, so the entry is added before the slot is detached.
  slot->parent()->addChild(recommended_);
  slot->detach();
}

void ServiceWin::clearList() {
  // The cast relies on layOut, which puts nothing but ServiceBtn entries into this layer.
  for (const auto& button : listLayer_->children()) button.cast<ServiceBtn>()->dispose();
  listLayer_->removeChildren();
  listLayer_->graphics().clear();
  // There is no scroller before the first filled list, nor after an empty one.
  if (!scroller_) return;
  scroller_->removeChildren();
  std::exchange(scroller_, nullptr)->detach();
}

void ServiceWin::showLastServer(rt::Value server) {
  serverData_ = std::move(server);
  showServerIn(skin_->clip("lastBtn"), serverData_);
}

rt::Ref<ServiceBtn> ServiceWin::makeButton(const rt::Value& server) {
  const auto button = rt::make<ServiceBtn>();
  button->setServerObj(server);
  // A click here also hands the entry to LoginDBHelper, which a click on the last-server slot does
  // not.
  button->on(rt::Click, {this, [this, server] {
                           pick(server);
                           LoginDBHelper::getInstance()->updateServerInfo(server);
                         }});
  return button;
}

void ServiceWin::pick(const rt::Value& server) {
  ServerInfoManager::getInstance()->selectServerToLogin(server);
  // Shown without a delay, so the text and its veil stay up until something else hides them.
  StatusComponent::getStance()->showTxt("选择服务器登陆中");
}

void ServiceWin::dispose() {
  clearList();
  // The recommended entry hangs in the skin and not in the list layer, so clearList does not reach
  // it.
  if (recommended_) recommended_->dispose();
  skin_->part("lastBtn")->offAll(this);
}

}  // namespace kesra::applogin
