/*
 * Runs the battle view: it enters the battle's map, asks for the current round, plays it and waits
 * for the next. resetFightInfo requests the round and the stakes; onRound starts the countdown and
 * plays a round not yet shown. When the countdown ends, onTimeUp polls the server, and onPoll
 * either waits longer or emits RESET_FIGHT_INFO, which begins the cycle again. The round already
 * shown is kept in the shared LUNCI, which the report and star windows read as well. Once the war
 * no longer fights, the view closes and the player goes home.
 */
#include "modules/forceswar/view/ForcesWarFightWin.h"

#include <fmt/format.h>

#include "data/model/MainType.h"
#include "data/model/event/EventHelper.h"
#include "data/model/vo/sheetvo/SceneSheets.h"
#include "engine/display/Button.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "mdata/Core.h"
#include "modules/forceswar/model/ForcesWarState.h"
#include "modules/forceswar/view/components/FightPanels.h"
#include "modules/forceswar/view/components/FleetPlayback.h"
#include "runtime/display/InputEvents.h"
#include "runtime/mvc/Facade.h"
#include "ui/utils/MenuManageVO.h"
#include "ui/win/WinInstance.h"
#include "world/scene/GameScene.h"
#include "world/scene/SceneMapWin.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/WorldmapHooks.h"
#include "world/scene/layer/SceneRole.h"

namespace kesra::forceswar {

void ForcesWarFightWin::onMade() {
  ForcesWin::onMade();
  // Closes the loop between onPoll and the next request; other code can ask for a fresh round with
  // the same event.
  EventHelper::getInstance()->on(RESET_FIGHT_INFO, {this, [this](rt::Event&) { resetFightInfo(); }});
}

void ForcesWarFightWin::build() {
  const auto& dic = win()->dic;
  // Kept in the shared state, so that code outside this window can reach the icon.
  forcesWarState().forcesIco = win()->widget<StateImage>("LeftRankMax.LeftUP.beforeNameIcon");
  map_ = rt::make<FightAnimation>();
  map_->init("ThreePiont", dic);
  kills_ = rt::make<KillPanel>();
  kills_->init("LeftRankMax", dic);
  heads_ = rt::make<PersonnelPanel>();
  heads_->init("Right.InfluenceCount", dic);
  heads_->setNumberLayer(win());
  timer_ = rt::make<StartTimer>();
  timer_->init("Title", dic);
  timer_->on(StartTimer::TIME_UP, {this, [this](rt::Event&) { onTimeUp(); }});
  win()->on(FIGHT_OVER, {this, &ForcesWarFightWin::onFightOver});
  win()->on(rt::Click, {this, &ForcesWarFightWin::onClick});
}

void ForcesWarFightWin::openComplete() {
  const auto town = SceneUtils::townInfo(kTown);
  // Falls back to the constant when the town has no sheet entry.
  const int map = town ? town->Town_ID : kTown;
  // With a map hook, entered runs as its callback; without one there is nothing to wait for and it
  // runs at once.
  if (worldmapHooks().enterMap) {
    worldmapHooks().enterMap(map, 0, {this, &ForcesWarFightWin::entered});
  } else {
    entered();
  }
}

void ForcesWarFightWin::entered() {
  worldmapHooks().clearStage();
  const auto town = SceneUtils::townInfo(kTown);
  if (const auto scene = SceneUtils::gameSceneInstance()) scene->updateSceneByTownID(town ? town->Town_ID : kTown);
  // Hides the role layer for the battle; close shows it again after the way home.
  if (const auto shown = SceneUtils::gameScene()) shown->layerVisible(false, "role");
  if (const auto walker = SceneUtils::sceneRole()) walker->stopOSD();
  MenuManageVO::sendMenuManage(kMenuLayout);
  // The chain tracker's card would stand at the screen's edge beside the headcounts; it keeps away until the town.
  rt::sendNotification(MainType::HIDE, {}, MainType::WARCRAFT_SMALL);
  resetFightInfo();
}

void ForcesWarFightWin::resetFightInfo() {
  Core::msg().sendAndListener(M10345::create(), M20345::kId, {this, &ForcesWarFightWin::onRound});
  Core::msg().sendAndListener(M10342::create(), M20342::kId, {this, &ForcesWarFightWin::onStakes});
}

void ForcesWarFightWin::onRound(const rt::Ref<MessageVO>& received) {
  const M20345 reply = M20345::readData(wire::body(received));
  if (reply.state != forces::kFighting) {
    // Checked before built(), so that a war that is over closes the view whatever else the reply
    // holds.
    if (shown()) close();
    return;
  }
  if (!built()) return;
  // Kept because the kill ranking and the top list are shown when the playback ends, not when the
  // reply arrives.
  round_ = reply;
  timer_->updateTimer(reply.time);
  win()->widget<TextField>("Right.text1")->setText(fmt::format("第 {} 轮", reply.count));
  heads_->updateStarInfo(reply.personList);
  auto& state = forcesWarState();
  // A round that was already started isn't played twice; the headcounts are just brought up to
  // date. This happens when the view is reopened during a round.
  if (reply.count == state.LUNCI) return heads_->updateDie();
  state.LUNCI = reply.count;
  if (reply.count == 1) {
    kills_->clean();
  } else {
    // The stars of the previous round have to go first, since showing an open star window would
    // close it at the end of this round.
    rt::sendNotification(MainType::HIDE, {}, MainType::FORCES_WAR_STAR);
  }
  map_->playFight(reply.forcesWarProcessList);
}

void ForcesWarFightWin::onStakes(const rt::Ref<MessageVO>& received) {
  if (built()) heads_->updateStake(wire::reply<M20342>(received).list);
}

void ForcesWarFightWin::onTimeUp() {
  // Drops a waiting retry, so that a poll from the countdown and one from the retry don't run side
  // by side.
  rt::cancel(retry_);
  Core::msg().sendAndListener(M10348::create(), M20348::kId, {this, &ForcesWarFightWin::onPoll});
}

void ForcesWarFightWin::onPoll(const rt::Ref<MessageVO>& received) {
  const M20348 reply = M20348::readData(wire::body(received));
  // With round 3 shown, a reply of round 3 with time left restarts the countdown, and one without
  // time polls again after kRetry, a second later. A reply of round 4, or a war that no longer
  // fights, goes on to the reset below.
  if (reply.state == forces::kFighting && reply.count <= forcesWarState().LUNCI) {
    // No time left for the round already shown: ask again in a while rather than at the next tick.
    if (reply.time <= 0) {
      retry_ = rt::after(kRetry, {this, &ForcesWarFightWin::onTimeUp});
      return;
    }
    return timer_->updateTimer(reply.time);
  }
  EventHelper::getInstance()->emit(RESET_FIGHT_INFO);
}

void ForcesWarFightWin::onFightOver(rt::Event& event) {
  event.stopPropagation();
  // Without a round from the server there is no ranking to show.
  if (!round_) return;
  kills_->updateInfo(round_->killNum, round_->topList);
  heads_->updateDie();
  // A round's playback can end more than once (a fleet that sets off late ends it again); the stars open at its first
  // end only, since a second showing would close them.
  if (!shown() || starsShownInRound_ == round_->count) return;
  starsShownInRound_ = round_->count;
  rt::sendNotification(MainType::SHOW, {}, MainType::FORCES_WAR_STAR);
}

void ForcesWarFightWin::onClick(rt::Event& event) {
  rt::Ref<rt::Node> clicked = event.target().as<rt::Node>();
  while (clicked && clicked != win() && !clicked.as<Button>()) clicked = clicked->parent();
  if (!clicked || clicked == win()) return;
  const std::string& name = clicked->name();
  // These two buttons are matched by their place in the layout, the ones below by name.
  if (clicked == win()->getChildByKey("Right.gb")) return close();
  if (clicked == win()->getChildByKey("Right.bigobtn")) {
    return rt::sendNotification(MainType::SHOW, {}, MainType::FORCES_WAR_STAR);
  }
  if (name == "maxbtn") return kills_->showMax();
  if (name == "minbtn") return kills_->showMin();
  if (name == "threat") rt::sendNotification(MainType::SHOW, {}, MainType::FORCES_WAR_INFO);
}

void ForcesWarFightWin::close() {
  setVisible(false);
  // The role layer and the tracker's card, both hidden in entered, come back once the player is
  // home.
  SceneUtils::goHome({this, [] {
                        if (const auto shown = SceneUtils::gameScene()) shown->layerVisible(true, "role");
                        rt::sendNotification(MainType::SHOW, {}, MainType::WARCRAFT_SMALL);
                      }});
  // The report and the stars belong to the battle and would otherwise stay open over the home
  // scene.
  rt::sendNotification(MainType::HIDE, {}, MainType::FORCES_WAR_INFO);
  rt::sendNotification(MainType::HIDE, {}, MainType::FORCES_WAR_STAR);
}

}  // namespace kesra::forceswar
