/*
 * Runs the window that sends teams hunting. init binds the widgets, creates the five places and
 * the drop list, then calls show, which refreshes everything and opens the first team's tab.
 * Clicks anywhere in the window arrive at onClick, which routes them by widget name to a tab, a
 * place, the drop list or a notification. currentTeamID and currentMapInfo hold the present
 * choice, set by selectTab and selectPlace, while a timer renews the countdowns of the places each
 * second. Team data comes from ExploreData, and showTeam writes the earned buffs back to it.
 */
#include "modules/explore/view/ExploreMapWin.h"

#include <fmt/core.h>

#include "data/model/MainType.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "data/model/vo/sheetvo/ItemSheets.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/model/vo/sheetvo/VipSheets.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/display/Graph.h"
#include "engine/display/StateImage.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "modules/explore/model/ExploreNote.h"
#include "modules/explore/view/ExploreMapBtn.h"
#include "res/preload/PreloadVO.h"
#include "runtime/core/Text.h"
#include "runtime/core/Timer.h"
#include "runtime/display/InputEvents.h"
#include "runtime/mvc/Notification.h"
#include "ui/list/ListPanel.h"
#include "ui/mhelper/LayoutDic.h"
#include "ui/tips/TipsHelper.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/InfoText.h"
#include "ui/win/UILayoutKey.h"
#include "ui/win/UILayoutManager.h"

namespace kesra::explore {
namespace {

constexpr char kOpenPanel[] = "tuanDuiTanBao.allTeam.openPanel";
constexpr char kCounter[] = "tuanDuiTanBao.textShuoMing";

/// The name by which a click is routed: the nearest of the node and its parents that has one of these names.
rt::Ref<rt::Node> routed(rt::Ref<rt::Node> node, const rt::Ref<rt::Node>& top,
                         std::initializer_list<std::string_view> names) {
  // Climbs from the clicked node, so a click on a picture inside "buttonTB" still finds the
  // button. The nearest match wins whatever the order of the names, and the top node itself is not
  // tested.
  for (; node && node != top; node = node->parent()) {
    for (const auto name : names) {
      if (node->name() == name) return node;
    }
  }
  return nullptr;
}

// Frames have at least two digits: 7 gives "07", 12 gives "12". A negative level gives an empty
// name.
std::string levelFrame(int level) {
  if (level < 0) return "";
  return level < 10 ? "0" + std::to_string(level) : std::to_string(level);
}

}  // namespace

void showIcon(const rt::Ref<rt::Container>& holder, const std::string& path, const rt::Value& owner) {
  // The owner is stored before the load starts, because the load's callback compares it with its
  // own. If a holder is given 12 and then 15, the late picture for 12 finds 15 there and is
  // removed.
  if (const auto sprite = holder.as<Sprite>()) sprite->setData(owner);
  if (path.empty() || owner.isNone()) {
    if (const auto shown = holder->getChildByName("icon")) holder->removeChild(shown);
    return;
  }
  // A weak reference, so that a pending load does not keep the holder alive; the callback gives up
  // when the holder is gone.
  const rt::Weak<rt::Container> weakHolder = holder;
  DisplayHelper::setPreLoad(PreloadVO::createVO(holder.cast<Graph>(), path, PreloadVO::kImage,
                                                {holder.get(), [weakHolder, owner](const rt::Ref<PreloadVO>& loaded) {
                                                   const auto shownIn = weakHolder.lock().as<Sprite>();
                                                   if (!shownIn || !loaded->component) return;
                                                   // The holder was given another partner while this one loaded.
                                                   if (!(shownIn->data() == owner))
                                                     return shownIn->removeChild(loaded->component);
                                                   if (const auto picture = loaded->component.as<Sprite>())
                                                     picture->setData(owner);
                                                 }}));
}

void ExploreMapWin::onMade() {
  BasePopWin::onMade();
  timer_ = rt::make<rt::Timer>(1000ms, rt::Callback<>{this, &ExploreMapWin::onTick});
  timer_->start();
}

void ExploreMapWin::onTick() {
  for (const auto& place : btns_) {
    // The timer starts in onMade, independently of init, so a tick may come before the places
    // exist.
    if (place) place->timeHandler();
  }
}

void ExploreMapWin::init() {
  BasePopWin::init();
  setMode(true);
  rect_ = {0, 0, width(), height()};
  openPanel_ = widget<rt::Container>(kOpenPanel);
  widget("tuanDuiTanBao.allTeam.closePanel")->setVisible(false);
  tabs_ = widgets<ToggleButton>("tuanDuiTanBao.allTeam.labelTeam.teamLabel");
  buffs_ = widgets<rt::Container>(std::string(kOpenPanel) + ".buffRec");
  heads_ = widgets<rt::Container>(std::string(kOpenPanel) + ".headIcon");
  // One listener serves the whole window; the buttons inside have none of their own here.
  on(rt::Click, {this, &ExploreMapWin::onClick});

  const auto mapChoice = dic->sub("tuanDuiTanBao")->sub("mapChoice");
  for (int i = 0; i < maxMap; ++i) {
    btns_[i] = rt::make<ExploreMapBtn>();
    btns_[i]->init(mapChoice, i);
    // Places count from 0 and maps from 1, so place 0 reads map 1. All five must be found, as
    // updataWin uses each entry without a check.
    mapInfos_[i] = ExploreMapInfo::read(i + 1);
  }

  const auto cells = mapChoice->all<rt::Container>("diaoLuo.recDL.recItem");
  // The layout's own cells are hidden, and the first serves as the template of the list;
  // onDropCell makes the filled cells visible.
  for (const auto& cell : cells) cell->setVisible(false);
  const auto strip = cells.front()->parent();
  dropList_ = rt::make<ListPanel>(cells.front(), ListPanelOptions{.onItemInitCall = {this, &ExploreMapWin::onDropCell},
                                                                  .type = ScrollView::kHorizontal,
                                                                  .w = strip->width(),
                                                                  .h = strip->height(),
                                                                  .xgap = 0,
                                                                  .ygap = 0});
  dropList_->setPosition(cells.front()->x(), cells.front()->y());
  dropList_->setScrollBarType(1);
  strip->addChild(dropList_);

  const auto anchors = role()->displayList;
  // At least two tabs are required, since at throws on a missing one.
  anchors->put("3701", tabs_.at(0));
  anchors->put("3702", tabs_.at(1));
  anchors->put("3703", widget(std::string(kOpenPanel) + ".seteam"));
  anchors->put("3704", btns_[0]->exploreBtn);
  anchors->put("3707", btns_[1]->exploreBtn);
  anchors->put("3710", widget("tuanDuiTanBao.close"));
  anchors->put("3711", btns_[0]->mapSImage);
  anchors->put("3712", btns_[1]->mapSImage);
  // Has to come last: show refreshes the window, which already uses the places, the map data, the
  // tabs and the drop list.
  show();
}

void ExploreMapWin::show() {
  // updataWin sets which tabs are enabled, and selectTab skips disabled ones, so the refresh goes
  // first.
  updataWin();
  selectTab(0);
  UILayoutManager::getInstance()->addItem(this, UILayoutKey::EXPLORE_MAP_KEY, rect_);
  setVisible(true);
}

void ExploreMapWin::hide() {
  UILayoutManager::getInstance()->removeItem(UILayoutKey::EXPLORE_MAP_KEY);
  setVisible(false);
}

// Tabs follow the number of teams. With two teams, tabs 0 and 1 are enabled and lose their tip,
// while tab 2 is disabled and its tip names the VIP level needed for three teams. Before the team
// list has arrived nothing changes.
void ExploreMapWin::updataTabs() {
  const auto& teams = ExploreData::etiList();
  if (!teams) return;
  for (int i = 0; i < static_cast<int>(tabs_.size()); ++i) {
    const auto& tab = tabs_[i];
    if (i < static_cast<int>(teams->size())) {
      tab->setDisabled(false);
      if (tab->isSelected()) tab->select();
      ExploreData::delTip(tab);
    } else {
      ExploreData::addTip(tab,
                          {fmt::format("<font color='#FFF799'>VIP:{}级开启</font>", ExploreData::vipForTeams(i + 1))});
      tab->setDisabled(true);
    }
  }
}

void ExploreMapWin::updataCounter() {
  if (!dic) return;
  const auto vip = XMLHelper::getVipConfig(XMLHelper::getRoleVIPlevel());
  // Shown as chances left over the maximum of the VIP level, such as "3/10"; without a VIP row the
  // maximum is 0.
  widget<TextField>(std::string(kCounter) + ".textNum")
      ->setText(std::to_string(ExploreData::exploreTimes()) + "/" + std::to_string(vip ? vip->HuntChance_Max : 0));
  ExploreData::addTip(widget<Graph>(std::string(kCounter) + ".numBox"),
                      {"探宝次数每" + std::to_string(ExploreData::getHuntChanceRenewInterval()) + "小时恢复1点"});
  ExploreData::addTip(widget<Graph>(std::string(kCounter) + ".stimulate"), {ExploreData::getBuyTimeStr()});
}

// Does nothing until the layout is there. Each place gets its map data before its teams, because
// the countdown is worked out from that place's hunt time.
void ExploreMapWin::updataWin() {
  if (!dic) return;
  updataTabs();
  widget<StateImage>(std::string(kCounter) + ".playerVIP.vipLevel")
      ->selectState(levelFrame(XMLHelper::getRoleVIPlevel()));
  updataCounter();
  const int level = role()->level();
  int lastOpen = -1;
  for (int i = 0; i < maxMap; ++i) {
    const auto& place = btns_[i];
    place->mapInfo = mapInfos_[i];
    if (const auto panel = place->instance.as<Sprite>()) panel->setData(mapInfos_[i]);
    if (level >= mapInfos_[i]->lvLimit) {
      // Every open place is unselected first, so that the select in selectPlace further down
      // switches it on and not off.
      place->unselect();
      lastOpen = i;
    } else {
      place->lock();
    }
    place->levelTxt->setText("LV." + std::to_string(mapInfos_[i]->lvLimit));
    place->durationTxt->setText(ExploreData::timeFormat(mapInfos_[i]->huntTime));
  }
  // Picks the last place the level allows: at level 30 with limits 1, 20, 40, 60 and 80 that is
  // place 1. If none is open, place 0 is passed; it is locked, so no place becomes current and the
  // drop list is emptied.
  selectPlace(btns_[lastOpen >= 0 ? lastOpen : 0]->mapSImage);
  for (const auto& place : btns_) {
    // Rows are emptied before they are filled again, otherwise teams that have come home would
    // keep theirs.
    place->allRemove();
    for (const auto& team : ExploreData::getEtiByMapID(place->mapInfo->mapType)) place->addExploreInfo(team);
  }
}

// The lighter refresh for a changed team list: the rows and tabs are renewed and the first team is
// shown, but the selected place and its drops stay as they are.
void ExploreMapWin::updataEtiList() {
  if (!dic) return;
  for (const auto& place : btns_) {
    place->allRemove();
    if (!place->mapInfo) continue;
    for (const auto& team : ExploreData::getEtiByMapID(place->mapInfo->mapType)) place->addExploreInfo(team);
  }
  updataTabs();
  selectTab(0);
}

// Selects one tab, unselects the other enabled ones and makes its team the current one. An index
// without an enabled tab and a team leaves currentTeamID as it was.
void ExploreMapWin::selectTab(int index) {
  const auto& teams = ExploreData::etiList();
  if (!teams) return;
  for (int i = 0; i < static_cast<int>(tabs_.size()); ++i) {
    const auto& tab = tabs_[i];
    if (tab->disabled() || i >= static_cast<int>(teams->size())) continue;
    if (i != index) {
      tab->unselect();
      continue;
    }
    tab->select();
    const auto& team = *teams->at(i);
    currentTeamID = team.teamID;
    showTeam(team);
    widget<StateImage>(std::string(kOpenPanel) + ".teamNumber")->selectState(std::to_string(team.teamID));
  }
}

// A slot above 0 holds a partner, 0 is empty and a negative one gives the box its other state.
// With the slots 1042, 0 and -1 the first head shows a portrait, the second an empty box in state
// "0" and the third an empty box in state "1".
void ExploreMapWin::showTeam(const ExploreTeamInfo& team) {
  for (std::size_t i = 0; i < heads_.size(); ++i) {
    // Heads beyond the end of the slot list are treated as empty slots.
    const int value = i < team.slotList.size() ? team.slotList[i] : 0;
    const auto box = heads_[i]->getChildByName("boxHead").cast<StateImage>();
    const auto portrait = heads_[i]->getChildByName("iconHead").cast<rt::Container>();
    box->selectState(value < 0 ? "1" : "0");
    if (value <= 0) {
      // Clears the earlier team's portrait, and the changed owner also turns away one that is
      // still loading.
      showIcon(portrait, "", {});
      continue;
    }
    const auto temp = XMLHelper::getRoleImg(CompanionData::backItemId(value));
    showIcon(portrait, temp ? ConfigVO::getIcon64Path() + temp->Partner_Icon64 : "", value);
  }
  const auto earned = ExploreData::checkBuff(team.teamID);
  // The buffs are worked out anew at each showing and stored in the team that ExploreData holds,
  // so this method changes data as well as the display.
  if (const auto held = ExploreData::getEtiByTeamID(team.teamID)) {
    held->buffList = earned;
    held->buffCount = static_cast<int>(earned.size());
  }
  for (std::size_t i = 0; i < buffs_.size(); ++i) {
    const auto& box = buffs_[i].cast<Graph>();
    const auto icon = box->getChildByName("iconBuff").cast<rt::Container>();
    // A box without an earned buff, or with an id that cannot be found, is hidden and loses its
    // data, icon and tip, so nothing of the team shown before remains.
    const auto buff = i < earned.size() && earned[i] > 0 ? ExploreData::getBuffVOByID(earned[i]) : nullptr;
    if (!buff) {
      box->setVisible(false);
      box->setData({});
      showIcon(icon, "", {});
      ExploreData::delTip(box);
      continue;
    }
    box->setVisible(true);
    box->setData(buff);
    showIcon(icon, ConfigVO::getExploreBuffPath() + buff->buffIcon, buff->id);
    ExploreData::addTip(box, {buff->buffName, buff->buffDesc});
  }
}

// Puts each place in one of three states: locked if its level is too high, selected if it was hit,
// unselected otherwise. The drop list is renewed at the end, once currentMapInfo is settled.
void ExploreMapWin::selectPlace(const rt::Ref<rt::Node>& image) {
  const int level = role()->level();
  for (const auto& place : btns_) {
    if (!place->mapInfo) continue;
    // A hit is the island image itself or a node inside the place's panel.
    const bool clicked = image == place->mapSImage || (image && place->instance->contains(image));
    if (place->mapInfo->lvLimit > level) {
      place->lock();
      if (clicked) currentMapInfo = nullptr;
    } else if (clicked) {
      place->select();
      // Since select is a switch, a second click on the selected place turns it off; the place's
      // flag then decides whether there is a current map.
      currentMapInfo = place->selected ? place->mapInfo : nullptr;
    } else {
      place->unselect();
    }
  }
  setDropData();
}

// Joins the comma lists of the current map: "101,102" and "205," give 101, 102 and 205. Empty
// pieces are skipped and repeated ids are kept. With no current map the list receives no items,
// which clears it.
void ExploreMapWin::setDropData() {
  rt::ValueList ids;
  if (currentMapInfo) {
    for (const auto& drops : currentMapInfo->dropArr) {
      for (const auto& id : rt::text::split(drops, ",")) {
        if (!id.empty()) ids.push_back(rt::toInt(rt::Value(id)));
      }
    }
  }
  dropList_->setData(rt::Value(std::move(ids)));
}

void ExploreMapWin::onDropCell(const rt::Ref<ListPanelItem>& cell) {
  const int itemId = rt::toInt(cell->getData());
  const auto item = XMLHelper::getItemVO(itemId);
  const auto holder = cell->part<rt::Container>("iconItem");
  cell->ui()->setVisible(true);
  // An id without an item leaves the cell visible but without a picture.
  if (!item) return showIcon(holder, "", {});
  showIcon(holder, ConfigVO::getItemIconPath() + item->Item_Icon, itemId);
  ExploreData::addTip(
      cell->ui<Graph>(),
      {fmt::format("<font color='#{:x}'>{}</font>", XMLHelper::getColorByQuality(item->Item_Quality), item->Item_Name),
       item->Item_Desc});
}

void ExploreMapWin::startHunt() {
  const auto team = ExploreData::getEtiByTeamID(currentTeamID);
  if (!team) return;
  // Both -1 and 0 mean that the team is not out. The notification carries no body, so the choice
  // has to be read from currentTeamID and currentMapInfo.
  if (team->exploreMapID == -1 || team->exploreMapID == 0) return rt::sendNotification(ExploreNote::START_EXPLORE);
  for (const auto& place : btns_) {
    if (!place->mapInfo || place->mapInfo->mapType != team->exploreMapID) continue;
    // A team that is already out is not sent again; the player is told its place and the time
    // left.
    DisplayHelper::showInfoTxt("该队伍已前往" + place->mapInfo->mapName + "探宝,剩余时间" +
                               ExploreData::timeFormat(place->calcTime(*team)));
    return;
  }
}

void ExploreMapWin::onBuyAnswer(int answer, const rt::Value&) {
  // Only the answer 1 buys; any other leaves the chances as they are.
  if (answer == 1) rt::sendNotification(ExploreNote::BUY_EXPLORE_TIMES);
}

void ExploreMapWin::onClick(rt::PointerEvent& event) {
  const auto target = event.target().as<rt::Node>();
  // The five island names must match those in ExploreMapBtn::kIslands, or a click on the island
  // would go unanswered.
  const auto hit = routed(target, this,
                          {"close", "teamLabel", "seteam", "stimulate", "vipBtn", "backPage", "nextPage", "buttonTB",
                           "cancelTB", "tarnbay", "disordered", "Moorholm", "Brackwell", "ghost"});
  if (!hit) return;
  const std::string& name = hit->name();
  if (name == "close") return hide();
  if (name == "teamLabel") {
    for (int i = 0; i < static_cast<int>(tabs_.size()); ++i) {
      // Tabs share one name, so the one clicked is found by identity; a disabled tab ignores the
      // click.
      if (tabs_[i] == hit && !tabs_[i]->disabled()) selectTab(i);
    }
    return;
  }
  if (name == "seteam") {
    rt::sendNotification(ExploreNote::SHOW_EXPLORE_TEAM);
    return hide();
  }
  if (name == "stimulate") {
    return ExploreData::showALert(ExploreData::BUY_EXPLORE_TIMES, {this, &ExploreMapWin::onBuyAnswer});
  }
  if (name == "vipBtn") return rt::sendNotification(MainType::SHOW, {}, "openVIP");
  if (name == "backPage") return dropList_->nextPage();
  if (name == "nextPage") return dropList_->upPage();
  if (name == "buttonTB") return startHunt();
  if (name == "cancelTB") {
    // A fresh object with just the team's number is enough, as the receiver looks at nothing else.
    auto team = rt::make<ExploreTeamInfo>();
    team->teamID = currentTeamID;
    return rt::sendNotification(ExploreNote::END_EXPLORE, team);
  }
  // Only the island names are left at this point, so the hit is one of the places.
  selectPlace(hit);
}

}  // namespace kesra::explore
