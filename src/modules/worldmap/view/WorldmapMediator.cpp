/*
 * Binds the world map window and the stage fight loop to the notifications and events that drive
 * them. The constructor subscribes to notifications: those that open, close or redraw the map are
 * handled here, while those of a fight go straight to the loop. `onRegister` adds the events of
 * the window, which become server messages, and those of the scene's event hub. A stage's clear
 * takes the longest path: its count is set, the map data is fetched, and then either a story
 * listener or the map's own entrance takes over.
 */
#include "modules/worldmap/view/WorldmapMediator.h"

#include <algorithm>

#include "data/model/MainType.h"
#include "data/model/ModelNote.h"
#include "data/model/event/EventHelper.h"
#include "data/model/event/SceneEvent.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "mdata/MsgID.h"
#include "modules/fight/model/FightNote.h"
#include "modules/fight/model/MsgGameData.h"
#include "modules/fight/model/ReplayLink.h"
#include "modules/scene/model/SceneMapMessages.h"
#include "modules/worldmap/model/StageUtils.h"
#include "modules/worldmap/model/WorldmapNote.h"
#include "modules/worldmap/model/WorldmapUtils.h"
#include "modules/worldmap/view/StageFightLoop.h"
#include "modules/worldmap/view/WorldmapWin.h"
#include "modules/worldmap/view/panels/StoryPanelProxy.h"
#include "runtime/mvc/Facade.h"
#include "ui/utils/MenuManageVO.h"
#include "world/scene/SceneMapWin.h"
#include "world/scene/SceneUtils.h"

namespace kesra::worldmap {
namespace {

void requestReplay(const rt::Notification& note) {
  wire::send(MsgID::MSG_C2F2DB_GET_BATTLE_BY_ID, 0, fight::parseFightID(rt::toText(note.body)));
}

int entranceTo(int stageKind) { return stageKind == fight::kStoryStage ? Entrance::kStageList : Entrance::kInstance; }

void leaveClearedStage(int stageID, bool firstClear) {
  // The kind is derived from the stage ID alone, so it does not depend on which tab was last
  // selected on the chart.
  const int kind = SceneUtils::isTranscript(stageID) ? fight::kInstanceStage : fight::kStoryStage;
  // After a first clear the way back is the story's affair, where there is one.
  if (firstClear && std::ranges::count(rt::facade().observedNames(), WorldmapNote::CURRENT_STAGE_TG) > 0) {
    // Sent only when an observer is registered, since otherwise nothing would lead the player out
    // of the stage.
    rt::sendNotification(WorldmapNote::CURRENT_STAGE_TG, rt::ValueList{stageID, role()->mapID(), kind});
  } else {
    // The role is on this map already, so `enterMap` skips the server's map change and goes on to
    // open the entrance.
    WorldmapUtils::enterMap(role()->mapID(), entranceTo(kind));
  }
}

}  // namespace

WorldmapMediator::WorldmapMediator(const rt::Ref<WorldmapWin>& window)
    : Mediator(NAME, window), window_(window), loop_(rt::make<StageFightLoop>()) {
  listen(MainType::SHOW, {this, &WorldmapMediator::onShow});
  listen(MainType::HIDE, {this, &WorldmapMediator::onHide});
  listen(MainType::GET_FIGHT_REPEAT, &requestReplay);
  listen(ModelNote::RESET_WORLDMAP, {this, &WorldmapMediator::onStageOpened});
  listen(WorldmapNote::RESET_WORLDMAP_ONHOOK, {this, &WorldmapMediator::onStageOpened});

  using namespace fight::FightNote;
  listen(scene::SceneMapNote::BACK_STAGE_MONSTER_SCENE, {loop_, &StageFightLoop::backStageMonsterScene});
  listen(MainType::RETURN_FIGHT_PVE_ERROR, {loop_, &StageFightLoop::onRefused});
  listen(SEND_ALL_RESOURCE_LOAD_COMPLETE, {loop_, &StageFightLoop::onFightShown});
  listen(SEND_DIE_POINT, {loop_, &StageFightLoop::onEnemyFallen});
  listen(SEND_LILIAN_COMPLETE, {loop_, &StageFightLoop::onPracticeWon});
  listen(PLAYBACK_END, {loop_, &StageFightLoop::onPlaybackEnd});
  listen(PLAY_FIGHT_RESEE, {loop_, &StageFightLoop::onReplay});
  listen(MainType::RETURN_FIGHT_PVE_OVER, {loop_, &StageFightLoop::onFightOver});
}

void WorldmapMediator::onRegister() {
  window_->on(WorldMapEvent::ENTER_STAGE,
              [](WorldMapEvent& event) { wire::send(M10195::create(role()->roleID(), event.data)); });
  window_->on(WorldMapEvent::UPDATE_TRAN_DATA, [](WorldMapEvent& event) { wire::send(M10274::create(event.data)); });
  window_->on(WorldMapEvent::RESET_TRAN, [](WorldMapEvent& event) { wire::send(M10275::create(event.data)); });

  const auto hub = EventHelper::getInstance();
  hub->on(SceneEvent::HIT_MONSTER, {loop_, &StageFightLoop::fightHandler});
  hub->on(SceneMapWin::SEND_CURRENT_STAGE_TG, {this, &WorldmapMediator::SendCurrentStageTg});
  // The chart takes the stage's place, so the clear of the stage does not stay over it.
  window_->whenShown({loop_, &StageFightLoop::leaveTheClear});
}

// The type check matters because SHOW and HIDE are shared: the chart itself sends them for
// WARCRAFT_SMALL whenever its visibility changes.
void WorldmapMediator::onShow(const rt::Notification& note) {
  if (note.type != MainType::WORLD_MAP) return;
  if (note.body.isNone()) {
    WorldmapUtils::enterMap(SceneUtils::kSeaChartMap);
    WorldmapUtils::show();
  } else {
    WorldmapUtils::enterMap(rt::toInt(note.body["mapID"]), entranceTo(rt::toInt(note.body["type"])));
  }
  MenuManageVO::sendMenuManageAndPushToHistory(MenuType::kWorldMap);
}

void WorldmapMediator::onHide(const rt::Notification& note) {
  // A HIDE that finds the chart closed is dropped, so it adds no entry to the menu history.
  if (note.type == MainType::WORLD_MAP && window_->visible()) WorldmapUtils::hide();
}

void WorldmapMediator::onStageOpened() {
  // Visibility is tested when the map data has arrived, not when the note comes, as the player may
  // have closed the list in between.
  const auto redrawList = [this] {
    if (window_->visible() && window_->spp->visible()) window_->spp->updateStoryPanel();
  };
  WorldmapUtils::updataLineMap({this, redrawList});
}

void WorldmapMediator::SendCurrentStageTg() {
  const int stageID = StageUtils::stageID();
  // Read before `setTGCount` touches the count: 0 here means a first clear, 1 or more a repeat.
  const bool firstClear = WorldmapUtils::getTGCount(stageID) == 0;
  WorldmapUtils::setTGCount(stageID);
  // The stage ID and the flag are captured by value, because the callback runs only once the reply
  // is in and the current chapter has been looked up again.
  WorldmapUtils::updataLineMap({this, [=] { leaveClearedStage(stageID, firstClear); }});
}

}  // namespace kesra::worldmap
