/*
 * Runs three windows: players ranked by stakeNum, partners for hire, and the leading players
 * beside a list of servers. Each prepares its widgets and handlers in build() and fetches its
 * content in openComplete(), the partners from a sheet and the others from the server. ListPanel
 * then calls back for each row to be filled. The ranking gets its reply from its mediator, while
 * the last window listens for both of its messages itself. Pointer events drive the partners'
 * descriptions and the players' tips.
 */
#include "modules/crossserverwar/view/CrossServerRankWins.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/model/ClientConfigVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Graph.h"
#include "engine/display/ScrollBar.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "mdata/Core.h"
#include "modules/crossserverwar/model/CrossServerText.h"
#include "modules/crossserverwar/view/components/FightPanel.h"
#include "modules/crossserverwar/view/components/PlayerInfoTips.h"
#include "modules/guy/model/GuyMessages.h"
#include "modules/guy/model/GuyNote.h"
#include "res/icon/IconHelper.h"
#include "runtime/display/InputEvents.h"
#include "runtime/mvc/Facade.h"
#include "ui/list/ListPanel.h"
#include "ui/win/WinInstance.h"
#include "world/scene/actor/BaseRole.h"

namespace kesra::crossserverwar {
namespace {

constexpr char kRecruits[] = "ServersBattle_ServerBattleRecruit";
constexpr char kPartnerShop[] = "RecruitSystem_PartnerShop";
constexpr char kPlatformSheet[] = "ServersBattle_ServerPlatList";
// Distance of a partner's description from the pointer, to the right and downwards.
constexpr double kDescriptionOffset = 10;

std::string worthText(double stakeNum) { return rt::toText(stakeNum) + " 沙银"; }

}  // namespace

void CrossServerWarBattleRankWin::build() {
  // Stays hidden until a reply brings at least one player, so the panel never opens with the
  // layout's sample content.
  win()->widget("ShenJia")->setVisible(false);
  const auto rows = win()->widgets("ShenJia.NeiRong");
  // The list goes where the rows of the layout were, so the layout must hold at least one row.
  const auto home = rows.at(0)->parent();
  list_ = ListPanel::bind(rows, {.onItemInitCall = {this, &CrossServerWarBattleRankWin::fillRow}});
  home->addChild(list_);
  for (const char* key : {"close", "ShenJia.close"}) {
    win()->widget(key)->on(rt::Click, {this, [this](rt::PointerEvent&) { setVisible(false); }});
  }
}

// The answer does not come back here: the mediator receives M20323 and calls updatePlayers().
void CrossServerWarBattleRankWin::openComplete() { Core::msg().send(M10323::create()); }

void CrossServerWarBattleRankWin::updatePlayers(const M20323& reply) {
  // Other windows ask for the same message, so it can arrive while this one is hidden or before
  // build() has made list_.
  if (!built() || !shown()) return;
  auto players = reply.list;
  // Highest stake first. The sort is stable, so equal stakes keep the server's order: 50, 80, 80
  // becomes 80, 80, 50 with the two 80s as they came. It works on a copy, as the reply is const.
  std::ranges::stable_sort(players, std::greater<>(), [](const auto& player) { return player->stakeNum; });
  if (!players.empty()) {
    // A copy of the reference and not an alias, since the erase below moves the next player into
    // the front position.
    const auto first = players.front();
    players.erase(players.begin());
    showPartnerHead(win()->widget("ShenJia.Top.Headblank"), first->BC->imageID, first->BC->monsterId);
    win()
        ->widget<TextField>("ShenJia.Top.PlayName")
        ->setHtmlText(nameInQuality(first->BC->quality, first->BC->roleName));
    win()->widget<TextField>("ShenJia.Top.ServerName")->setText(first->platName());
    win()->widget<TextField>("ShenJia.Top.ShenjiaCount")->setText(worthText(first->stakeNum));
    win()->widget("ShenJia")->setVisible(true);
  }
  // Place 1 is in the top panel, so the rows hold places 2 to kLastPlace, one fewer than
  // kLastPlace. The test matters: resize() on a shorter list would append empty references.
  if (players.size() > kLastPlace - 1) players.resize(kLastPlace - 1);
  rt::ValueList rows;
  for (std::size_t n = 0; n < players.size(); ++n) {
    // Index 0 is the second place, hence n + 2.
    rows.push_back(rt::ValueMap{{"player", rt::Value(players[n])}, {"place", static_cast<int>(n + 2)}});
  }
  list_->setData(rt::Value(rows));
}

void CrossServerWarBattleRankWin::fillRow(const rt::Ref<ListPanelItem>& cell) {
  const auto player = cell->getData()["player"].as<ServerBattleBasePlayer>();
  const int place = rt::toInt(cell->getData()["place"]);
  if (!player) return;
  // The place is drawn as two digit images: 2 gives "0" and "2", and 10 gives "1" and "0". This
  // holds for places up to 99.
  cell->part<StateImage>("clrNumber")->selectState(std::to_string(place / 10));
  cell->part<StateImage>("clrNumber1")->selectState(std::to_string(place % 10));
  cell->part<TextField>("PlayName")->setHtmlText(nameInQuality(player->BC->quality, player->BC->roleName));
  cell->part<TextField>("ServerName")->setText(player->platName());
  cell->part<TextField>("ShenjiaCount")->setText(worthText(player->stakeNum));
}

void CrossServerWarBattlerRecruitWin::build() {
  win()->setMode(true);
  const auto rows = win()->widgets("CrossServerBattleRecruit.NeiRong");
  const auto home = rows.at(0)->parent();
  list_ = ListPanel::bind(
      rows, {.onItemInitCall = {this, &CrossServerWarBattlerRecruitWin::fillRow}, .type = ListPanel::kHorizontal});
  // The type that onServers() also sets when it shows no bar; this list is paged with buttons.
  list_->setScrollBarType(1);
  home->addChild(list_);
  favour_ = win()->widget<TextField>("CrossServerBattleRecruit.Bottom.HaoGanCount");
  // Bound after favour_ is set, because showFavour() writes to that field whenever the value is
  // reported.
  role()->goldFavour.bind({this, &CrossServerWarBattlerRecruitWin::showFavour});
  win()->widget("close")->on(rt::Click, {this, [this](rt::PointerEvent&) { setVisible(false); }});
  win()->widget("CrossServerBattleRecruit.pageBox.leftarrow")->on(rt::Click, {this, [this](rt::PointerEvent&) {
                                                                                list_->nextPage();
                                                                              }});
  win()->widget("CrossServerBattleRecruit.pageBox.rightarrow")->on(rt::Click, {this, [this](rt::PointerEvent&) {
                                                                                 list_->upPage();
                                                                               }});
  win()->widget("CrossServerBattleRecruit.Bottom.zhaomu")->on(rt::Click, {this, [this](rt::PointerEvent&) {
                                                                            // 0 means that no partner has been chosen yet, and
                                                                            // then the click does nothing and the window stays
                                                                            // open.
                                                                            if (selectPartnerId == 0) return;
                                                                            auto hire = rt::make<guy::MessageVO10219>();
                                                                            hire->partnerId =
                                                                                static_cast<std::uint32_t>(
                                                                                    selectPartnerId);
                                                                            rt::sendNotification(
                                                                                guy::GuyNote::SEND_MESSAGE, hire);
                                                                            setVisible(false);
                                                                          }});
}

void CrossServerWarBattlerRecruitWin::showFavour(double favour) { favour_->setText(rt::toText(favour)); }

// Needs no server: the rows are those of the recruit sheet, handed to the list as they are.
void CrossServerWarBattlerRecruitWin::openComplete() {
  const XMLHelper::Rows rows = XMLHelper::objectToArray(XMLHelper::getData(kRecruits));
  list_->setData(rt::Value(rt::ValueList(rows.begin(), rows.end())));
}

void CrossServerWarBattlerRecruitWin::fillRow(const rt::Ref<ListPanelItem>& cell) {
  const int partner = rt::toInt(cell->getData()["Partner_ID"]);
  cell->part<TextField>("HaoGanCount")
      ->setText(rt::toText(XMLHelper::findDataByKey(kPartnerShop, {"Partner_ID"}, {partner})["Price"]));
  const auto holder = cell->part<rt::Container>("WantedImage");
  if (holder) {
    // A cell can be filled more than once, and without this the new figure would stand on top of
    // the old one.
    holder->removeChildren();
    holder->addChild(rt::make<BaseRole>(partner));
  }
  for (const auto& type : {rt::Press, rt::RollOver, rt::RollOut, rt::Move}) {
    // Taken off before it is put on, so that refilling a cell does not leave onPointer registered
    // twice.
    cell->off(type, {this, &CrossServerWarBattlerRecruitWin::onPointer});
    cell->on(type, {this, &CrossServerWarBattlerRecruitWin::onPointer});
  }
  // std::exchange returns the old flag while setting it, so just the first row ever filled is
  // chosen by itself. Later fills leave the player's choice alone.
  if (!std::exchange(initSelet_, true)) choose(cell);
}

// Goes over all items and not just the two that change, so exactly the chosen row carries the
// mark. Items without a ui or a mark are passed over.
void CrossServerWarBattlerRecruitWin::choose(const rt::Ref<ListPanelItem>& cell) {
  selectPartnerId = rt::toInt(cell->getData()["Partner_ID"]);
  for (const auto& other : list_->getAllItem()) {
    if (const auto mark = other->ui() ? other->part<StateImage>("Wanted") : nullptr) {
      mark->selectState(other == cell ? "1" : "0");
    }
  }
}

void CrossServerWarBattlerRecruitWin::onPointer(rt::PointerEvent& event) {
  const auto cell = event.currentTarget().as<ListPanelItem>();
  if (!cell) return;
  // A press only chooses; the descriptions below follow the roll and move events.
  if (event.type() == rt::Press.name) return choose(cell);
  for (const auto& other : list_->getAllItem()) {
    const auto description =
        win()->getChildByKey("CrossServerBattleRecruit.p" + rt::toText(other->getData()["Partner_ID"]));
    if (!description) continue;
    // Each event hides the descriptions of the other rows, so no more than one is visible, and
    // rolling out hides this row's as well.
    if (other != cell || event.type() == rt::RollOut.name) {
      description->setVisible(false);
      continue;
    }
    const auto home = description->parent();
    if (event.type() == rt::RollOver.name) {
      description->setVisible(true);
      // The description lies close to the pointer; if it took the mouse, the row beneath would get
      // a roll-out and the description would flicker.
      description->setMouseEnabled(false);
      // Moved to the last index, which is drawn over its siblings.
      if (home) home->setChildIndex(description, home->numChildren() - 1);
    }
    // It shows beside the pointer from the start: a finger that presses a row moves no further.
    if (home) {
      // The event gives stage coordinates, while a position counts from the parent. A pointer at
      // 200, 120 in the parent puts the description at 210, 130.
      const rt::Point at = home->globalToLocal({event.stageX, event.stageY});
      description->setPosition(at.x + kDescriptionOffset, at.y + kDescriptionOffset);
    }
  }
}

void CrossServerWarRankWin::build() {
  top_ = win()->widget("top");
  const auto dic = win()->getChildDic("top");
  template_ = dic->get("sx");
  // Hidden but kept: onServers() takes the size and position of the server list from it and builds
  // the rows on it.
  template_->setVisible(false);
  win()->getChildByKey("top.gb")->on(rt::Click, {this, [this](rt::PointerEvent&) { setVisible(false); }});
  slots_ = dic->all("PlayTop");
  for (const auto& slot : slots_) {
    // Makes the slot itself the target of the pointer, not the figure that onTop() puts inside it.
    if (const auto holder = slot.as<rt::Container>()) holder->setMouseChildren(false);
    slot->on(PlayerInfoTips::showingEvent(), {this, [](rt::PointerEvent& event) {
                                                // The slot's data is the view that onTop() stored
                                                // there, read at the moment of the event, so a newer
                                                // reply needs no new handler.
                                                const auto slot = event.currentTarget().as<rt::Node>();
                                                slot->dispatch(rt::DataEvent(SHOW_PLAYER_TIPS, dataOf(slot), true));
                                              }});
    slot->on(rt::RollOut, {this, [](rt::PointerEvent& event) {
                             event.currentTarget().as<rt::Node>()->dispatch(rt::DataEvent(HIDE_PLAYER_TIPS, {}, true));
                           }});
  }
  tips_ = rt::make<PlayerInfoTips>();
  tips_->init("YazhuTips", win()->dic);
  win()->on(SHOW_PLAYER_TIPS, {this, [this](rt::Event& event) {
                                 // The tip is handled completely at this window, so the event need
                                 // not travel to anything above it.
                                 event.stopPropagation();
                                 const auto* shown = dynamic_cast<rt::DataEvent*>(&event);
                                 tips_->showTips(nullptr, shown ? shown->data.as<ServerBattlePlayerView>() : nullptr);
                               }});
  win()->on(HIDE_PLAYER_TIPS, {this, [this](rt::Event& event) {
                                 event.stopPropagation();
                                 tips_->hideTips();
                               }});
  Core::msg().addListener(M20363::kId, {this, &CrossServerWarRankWin::onServers});
  Core::msg().addListener(M20319::kId, {this, &CrossServerWarRankWin::onTop});
}

// Two independent requests; each reply fills its own part of the window, so their order does not
// matter.
void CrossServerWarRankWin::openComplete() {
  Core::msg().send(M10363::create());
  Core::msg().send(M10319::create());
}

void CrossServerWarRankWin::onTop(const rt::Ref<MessageVO>& received) {
  const M20319 reply = M20319::readData(received->contentData);
  // Entry n goes to slot n, and the loop ends with the shorter of the two, so surplus entries or
  // slots are passed over.
  for (std::size_t n = 0; n < reply.list.size() && n < slots_.size(); ++n) {
    const auto slot = slots_[n].as<rt::Container>();
    const auto& view = reply.list[n];
    if (!slot) continue;
    slot->removeChildren();
    // Written into the view itself, so that the tip, which gets the same view, finds the picture
    // that the slot shows.
    if (view->BC->imageID == 0) view->BC->imageID = view->BC->monsterId;
    slot->addChild(rt::make<BaseRole>(view->BC->imageID));
    setDataOf(slot, rt::Value(view));
  }
}

void CrossServerWarRankWin::onServers(const rt::Ref<MessageVO>& received) {
  const M20363 reply = wire::reply<M20363>(received);
  // The list is made at the first reply and used again for later ones.
  if (!servers_) {
    servers_ =
        rt::make<ListPanel>(template_, ListPanelOptions{.onItemInitCall = {this, &CrossServerWarRankWin::fillServer},
                                                        .w = template_->width() + 40,
                                                        .h = template_->height() * kShownServers + 75,
                                                        .xgap = 0,
                                                        .ygap = 10});
    top_.as<rt::Container>()->addChild(servers_);
    servers_->setPosition(template_->x(), template_->y() + 40);
    const auto& bar = servers_->getScrollbar();
    // Done only when the list is made; repeated for each reply, it would push the bar further
    // right every time.
    bar->setX(bar->x() + bar->width() + 5);
  } else {
    servers_->removeItemByIndex();
  }
  // A bar is shown only in the web build, and only when there are more servers than fit.
  const bool barShown = isWebBuild() && reply.serverArr.size() > kShownServers;
  servers_->setScrollBarType(barShown ? 0 : 1);
  servers_->getScrollbar()->setVisible(barShown);
  rt::ValueList rows;
  for (const auto& server : reply.serverArr) {
    rows.push_back(rt::ValueMap{{"plantID", server.plantID}, {"serverID", server.serverID}});
  }
  servers_->setData(rt::Value(rows));
}

void CrossServerWarRankWin::fillServer(const rt::Ref<ListPanelItem>& cell) {
  const rt::Value& entry = cell->getData();
  const XMLHelper::Rows platforms = XMLHelper::getDataByExactKey(kPlatformSheet, {"PlatID"}, {entry["plantID"]});
  // A platform that the sheet does not list leaves the field's text unchanged.
  if (!platforms.empty()) cell->part<TextField>("PlantID")->setText(rt::toText(platforms.front()["PlatName"]));
  cell->part<TextField>("ServerName")->setText(rt::toText(entry["serverID"]) + "服");
}

}  // namespace kesra::crossserverwar
