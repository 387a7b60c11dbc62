/*
 * Leads the player to a story stage, an instance or an NPC, in steps that wait on one another. A
 * stage route runs through the world map: openWorldmap, enterTargetMap, the voyage, then
 * afterEntry, which opens a panel and has a guide arrow added. The target is kept in target_
 * between steps, because most of them continue from callbacks, and the two pointAt methods clear
 * it at the end.
 */
#include "modules/scene/controller/AutoRoute.h"

#include "data/model/ClientConfigVO.h"
#include "data/model/event/SceneEvent.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "ui/story/PlotHelper.h"
#include "world/scene/SceneMapWin.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/WorldmapHooks.h"
#include "world/scene/layer/SceneRole.h"

namespace kesra::scene {
namespace {

/// Reaching it raises "hit_transfer", on which the route goes on.
void walkToPortal() { SceneUtils::gameSceneInstance()->startAutoFightMonser(); }

}  // namespace

void AutoRoute::start(const RouteTarget& target) {
  target_ = target;
  if (target.type == RouteTarget::Type::Story || target.type == RouteTarget::Type::Instance) startToStage();
  if (target.type == RouteTarget::Type::Npc) startToNpc();
}

void AutoRoute::startToStage() {
  if (worldmapHooks().isShown()) return openWorldmap();
  if (SceneUtils::mapType(SceneUtils::currentMapID()) <= SceneUtils::kTownMap) return walkToPortal();
  if (worldmapHooks().stageID() != target_->value) return openWorldmap();
  // The player is already in the target stage. This flag is what sets the case apart from the town
  // case, since both then make the same call.
  SceneUtils::gameSceneInstance()->autoFightMonser = 1;
  walkToPortal();
}

void AutoRoute::startToNpc() {
  // callNPC is used only on the NPC's own map; from another map the player goes to the portal
  // first.
  if (role()->mapID() != target_->mapID) return walkToPortal();
  SceneUtils::sceneRole()->callNPC(target_->value, [](int npcID) {
    SceneEvent::dispatch(SceneUtils::gameSceneInstance(), SceneEvent::SCENE_NPC_ACTION_EVENT, npcID);
    SceneUtils::hideAutoWay();
  });
}

void AutoRoute::openWorldmap() {
  const WorldmapHooks& worldmap = worldmapHooks();
  // Without a target, this just opens the sea chart and its line map.
  if (!target_) {
    worldmap.enterMap(SceneUtils::kSeaChartMap, 0, {});
    worldmap.showPanel(WorldmapView::LINEMAP, {});
  } else if (worldmap.isShown()) {
    enterTargetMap();
  } else {
    worldmap.showPanel(WorldmapView::LINEMAP, {this, &AutoRoute::enterTargetMap});
  }
}

void AutoRoute::enterTargetMap() {
  // Checked again because this may run as a panel callback, when the target could be gone.
  if (!target_) return;
  const int mapID = target_->mapID;
  if (role()->mapID() == mapID) return afterEntry();

  // The voyage is written back to front, as each step needs the next as its callback. It runs as:
  // show the line map, reset the ship, sail to mapID, enter the map, afterEntry. mapID is captured
  // by value, so a later change of target_ does not redirect a voyage under way.
  const rt::Callback<> enter{this, [this, mapID] {
                               worldmapHooks().enterMap(mapID, 0, {this, &AutoRoute::afterEntry});
                             }};
  const rt::Callback<> sail{this, [mapID, enter] { worldmapHooks().moveShipByMapID(mapID, enter); }};
  worldmapHooks().hidePanels();
  worldmapHooks().showPanel(WorldmapView::LINEMAP, {this, [sail] { worldmapHooks().resetShip(sail); }});
}

void AutoRoute::afterEntry() {
  SceneUtils::hideAutoWay();
  if (!target_) return;
  const int instances = worldmapHooks().countInstances(role()->mapID());
  // An instance target on a map that counts no instances falls through to the story panel.
  if (target_->type == RouteTarget::Type::Instance && instances > 0) {
    worldmapHooks().showPanel(WorldmapView::ENTRANCE_TRAN, {this, [this, instances] { pointAtInstances(instances); }});
  } else {
    worldmapHooks().showPanel(WorldmapView::STORY, {this, &AutoRoute::pointAtStage});
  }
}

void AutoRoute::pointAtInstances(int count) {
  target_.reset();
  worldmapHooks().selectInstances(count, [](const rt::Ref<rt::Node>& repeatControl) {
    using Arrow = PlotHelper::GuidePoint;
    const Arrow arrow = isWebBuild() ? Arrow{Arrow::kRight, {293, 221}} : Arrow{Arrow::kLeft, {-95, 225}};
    PlotHelper::getInstance()->addGuide(WorldmapView::ENTRANCE_TRAN, repeatControl.cast<rt::Container>(), arrow.point,
                                        arrow.side);
  });
}

void AutoRoute::pointAtStage() {
  // Takes the target and clears it in one step, so the arrow is not added again by a later call.
  // No target, or a stage without an item, ends the route without an arrow.
  const auto target = std::exchange(target_, {});
  const auto item = target ? worldmapHooks().focusStage(target->value).as<rt::Container>() : nullptr;
  if (!item) return;
  const auto arrow = PlotHelper::getInstance()->getGuiPoint(item);
  PlotHelper::getInstance()->addGuide(WorldmapView::STORY, item, arrow.point, arrow.side);
}

}  // namespace kesra::scene
