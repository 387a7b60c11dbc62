/*
 * Drives one hunt place: the look of its island and the rows of the teams hunting there. init
 * binds the widgets, addExploreInfo gives a team a row, and timeHandler, called again and again,
 * turns the row's countdown into a reward button when the time is up. A click on that button sends
 * the team stored in its data. select, unselect and lock switch the island's state and the explore
 * button together.
 */
#include "modules/explore/view/ExploreMapBtn.h"

#include "data/model/ClientConfigVO.h"
#include "engine/display/Button.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "modules/explore/model/ExploreNote.h"
#include "runtime/display/InputEvents.h"
#include "runtime/mvc/Notification.h"
#include "ui/mhelper/LayoutDic.h"

namespace kesra::explore {

// The index counts from 0 and picks both the island name and the panel, so it must stay below the
// length of kIslands.
void ExploreMapBtn::init(const rt::Ref<LayoutDic>& mapChoice, int index) {
  mapSImage = mapChoice->get<StateImage>(std::string("islands.") + kIslands[index]);
  instance = mapChoice->get<rt::Container>("choiceSI", index);
  const auto panel = mapChoice->sub("choiceSI", index);
  exploreBtn = panel->get<Button>("buttonTB");
  levelTxt = panel->get<TextField>("moveArea.levelTxt");
  durationTxt = panel->get<TextField>("moveArea.mapName");
  lockImage = panel->get("moveArea.togleLock");
  for (const auto& key :
       {"moveArea.levelTxt", "moveArea.lvOpen", "moveArea.mapName", "moveArea.smallMap", "moveArea.togleLock"}) {
    panel->get(key)->setMouseEnabled(false);
  }
  const auto moveArea = panel->sub("moveArea");
  const auto rows = moveArea->all<rt::Container>("timeComplete");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto cells = moveArea->sub("timeComplete", static_cast<int>(i));
    TeamRow entry{rows[i], cells->get<Button>("awardBtn"), cells->get<TextField>("teamTxt"),
                  cells->get<TextField>("textime"), nullptr};
    entry.row->setVisible(false);
    entry.teamTxt->setMouseEnabled(false);
    entry.textime->setMouseEnabled(false);
    entry.awardBtn->setMouseEnabled(true);
    entry.awardBtn->setVisible(false);
    if (isTouchBuild()) {
      // The reward button stands where the place's explore button stands.
      const rt::Point there = exploreBtn->localToGlobal({0, 0});
      const rt::Point here = entry.awardBtn->localToGlobal({0, 0});
      // The gap between the two global positions is added to the local one: a button at local x 10
      // and global x 210, with the explore button at global x 300, moves to local x 100.
      entry.awardBtn->setPosition(entry.awardBtn->x() + there.x - here.x, entry.awardBtn->y() + there.y - here.y);
    }
    entry.awardBtn->on(rt::Click, {this, &ExploreMapBtn::onAward});
    completeArr.push_back(entry);
  }
  unselect();
}

void ExploreMapBtn::onAward(const rt::Event& event) {
  for (const auto& entry : completeArr) {
    // The data is empty while a hunt still runs, so such a row sends nothing.
    if (entry.awardBtn == event.currentTarget() && entry.awardBtn->data().as<ExploreTeamInfo>()) {
      rt::sendNotification(ExploreNote::END_EXPLORE, entry.awardBtn->data());
    }
  }
}

// A team that already has a row is left alone; otherwise it takes the first free row, and with no
// row free it is not shown. The time and the reward button follow at the next timeHandler call.
void ExploreMapBtn::addExploreInfo(const rt::Ref<ExploreTeamInfo>& team) {
  for (const auto& entry : completeArr) {
    if (entry.team && entry.team->teamID == team->teamID) return;
  }
  for (auto& entry : completeArr) {
    if (entry.team) continue;
    entry.team = team;
    entry.row->setVisible(true);
    entry.awardBtn->setData(team);
    entry.teamTxt->setText("探宝队伍" + std::to_string(team->teamID) + ":");
    return;
  }
}

void ExploreMapBtn::allRemove() {
  for (auto& entry : completeArr) {
    entry.awardBtn->setVisible(false);
    entry.awardBtn->setData({});
    entry.row->setVisible(false);
    entry.team = nullptr;
    entry.teamTxt->setText("");
  }
}

// Milliseconds left; without a place the hunt's length counts as 0.
double ExploreMapBtn::calcTime(const ExploreTeamInfo& team) const {
  return ExploreData::timeLeft(team, mapInfo ? mapInfo->huntTime : 0);
}

void ExploreMapBtn::timeHandler() {
  for (auto& entry : completeArr) {
    if (!entry.team) continue;
    const double left = calcTime(*entry.team);
    entry.teamTxt->setText("探宝队伍" + std::to_string(entry.team->teamID) + ":");
    // Exactly 0 already counts as finished and brings up the reward button.
    if (left > 0) {
      entry.awardBtn->setVisible(false);
      entry.awardBtn->setData({});
      entry.textime->setText(timeFormat(left));
    } else {
      entry.awardBtn->setVisible(true);
      entry.awardBtn->setData(entry.team);
      entry.textime->setText("00:00:00");
    }
  }
}

// Works as a switch: selecting the selected place unselects it. Callers that want it selected for
// certain must unselect it first.
void ExploreMapBtn::select() {
  if (selected) return unselect();
  mapSImage->selectState("1");
  exploreBtn->setVisible(true);
  lockImage->setVisible(false);
  selected = true;
}

void ExploreMapBtn::unselect() {
  mapSImage->selectState("0");
  exploreBtn->setVisible(false);
  lockImage->setVisible(false);
  selected = false;
}

// The locked look comes from image state "3" alone, as the lock picture is hidden here too.
// Without the explore button no hunt can be started from this place.
void ExploreMapBtn::lock() {
  mapSImage->selectState("3");
  exploreBtn->setVisible(false);
  lockImage->setVisible(false);
  selected = false;
}

}  // namespace kesra::explore
