/*
 * Starts and ends the world map, and hands the rest of the game a set of functions for driving it.
 * Any notification but the delete one takes the starting path: the window is built and put in the
 * container from the body, the proxy and mediator are registered, and the hooks are filled in
 * last. Through those hooks a scene route can enter maps, show panels, move the ship and pick out
 * a stage card. The hooks mostly pass calls on to WorldmapUtils, StageUtils, the window and the
 * panel proxies.
 */
#include "modules/worldmap/controller/WorldmapCommand.h"

#include "data/model/ModelHooks.h"
#include "modules/worldmap/model/StageUtils.h"
#include "modules/worldmap/model/WorldmapProxy.h"
#include "modules/worldmap/model/WorldmapUtils.h"
#include "modules/worldmap/view/WorldmapMediator.h"
#include "modules/worldmap/view/WorldmapWin.h"
#include "modules/worldmap/view/panels/EntranceTranProxy.h"
#include "modules/worldmap/view/panels/StoryPanelProxy.h"
#include "runtime/mvc/Facade.h"
#include "ui/list/ListPanel.h"
#include "world/scene/WorldmapHooks.h"

namespace kesra::worldmap {
namespace {

constexpr int kRoutedCardRank = 10;

// Turns a route's text name into a View. A name that is not in the table gives View::All, so a
// misspelt one raises no error.
View viewNamed(std::string_view name) {
  constexpr std::pair<std::string_view, View> kViews[] = {
      {WorldmapView::LINEMAP, View::LineMap},
      {WorldmapView::ENTRANCE_STORY, View::EntranceStory},
      {WorldmapView::ENTRANCE_TRAN, View::EntranceTran},
      {WorldmapView::STORY, View::Story},
  };
  for (const auto& [known, view] : kViews) {
    if (known == name) return view;
  }
  return View::All;
}

// `found` is called only if the instance still has monsters to fight; otherwise the route hears
// nothing. The answer may also come later, since hasTranFight asks the server first when it holds
// no instance data.
void selectInstances(int count, const WorldmapHooks::Found& found) {
  const auto panel = EntranceTranProxy::getInstance();
  const auto answer = [found, control = panel->entranceRepeatGraph()](bool hasFight) {
    if (hasFight) found(control);
  };
  panel->selectModel(count);
  WorldmapUtils::hasTranFight({panel, answer});
}

rt::Ref<rt::Node> focusStage(int stageID) {
  const auto list = StoryPanelProxy::getInstance();
  // An earlier route's card must not stay raised above this one.
  for (const auto& cell : list->LP()->getAllItem()) cell->sort = 0;
  // A task's stage that is not open yet, as the crabs' second stage is to a new captain, lies past the newest open
  // one, which the route leads to instead.
  const int shown = list->getItemByStageID(stageID) ? stageID : list->newestStageID();
  // The list moves before the card is looked up for use. If there is still no card, the caller
  // gets null and the list's `isShowGui` stays as it was.
  list->goTo(shown);
  const auto card = list->getItemByStageID(shown);
  if (!card) return nullptr;
  list->isShowGui = false;
  card->sort = kRoutedCardRank;
  card->show();
  return card;
}

/// Lends the scene's automatic routes and the reward reader what they need of the world map.
void installHooks(WorldmapWin& window) {
  using Done = WorldmapHooks::Done;
  modelHooks().addStage = &WorldmapUtils::addStage;

  WorldmapHooks& hooks = worldmapHooks();
  hooks.enterMap = &WorldmapUtils::enterMap;
  hooks.stageID = &StageUtils::stageID;
  // The lambda fixes the argument at 0, which also drops the waves of the stage just left.
  hooks.clearStage = [] { StageUtils::setStageID(0); };
  hooks.nextInstanceFlag = [] { StageUtils::nextInstanceFlag(); };
  // Gives 0 for a map whose chapter is not open, as getMapTranID then returns an empty list.
  hooks.countInstances = [](int mapID) { return static_cast<int>(WorldmapUtils::getMapTranID(mapID).size()); };
  hooks.isShown = {&window, &WorldmapWin::visible};
  hooks.shownArea = {&window, &WorldmapWin::shownArea};
  hooks.showPanel = {&window,
                     [&window](std::string_view name, const Done& done) { window.show(viewNamed(name), done); }};
  hooks.hidePanels = {&window, [&window] { window.hide(); }};
  // The proxy is looked up on each call, not when the hooks are installed.
  hooks.resetShip = [](const Done& done) { LineMapProxy::getInstance()->sp()->resetShip(done); };
  hooks.moveShipByMapID = [](int mapID, const Done& done) {
    LineMapProxy::getInstance()->moveShipByMapID(mapID, done);
  };
  hooks.selectInstances = &selectInstances;
  hooks.focusStage = &focusStage;
}

}  // namespace

void WorldmapCommand::execute(const rt::Notification& note) {
  rt::Facade& facade = rt::facade();
  if (note.name == WORLDMAP_DEL_CMD) {
    facade.removeProxy(WorldmapProxy::NAME);
    facade.removeMediator(WorldmapMediator::NAME);
    // The starting command goes too, so it must be registered again before the world map can be
    // started another time.
    facade.removeCommand(WORLDMAP_INIT_CMD);
    facade.removeCommand(WORLDMAP_DEL_CMD);
    return;
  }

  const auto window = rt::make<WorldmapWin>();
  note.body.cast<rt::Container>()->addChild(window);
  // Registered on starting, so the deleting command is known only once there is something to
  // delete.
  facade.registerCommand<WorldmapCommand>(WORLDMAP_DEL_CMD);
  facade.registerProxy(rt::make<WorldmapProxy>());
  facade.registerMediator(rt::make<WorldmapMediator>(window));
  installHooks(*window);
}

}  // namespace kesra::worldmap
