#include "modules/worldmap/view/WorldmapWin.h"

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <optional>
#include <utility>

#include "data/model/MainType.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "mdata/Core.h"
#include "modules/worldmap/model/WorldmapUtils.h"
#include "modules/worldmap/view/panels/EntranceProxy.h"
#include "modules/worldmap/view/panels/EntranceStoryProxy.h"
#include "modules/worldmap/view/panels/EntranceTranProxy.h"
#include "modules/worldmap/view/panels/StoryPanelProxy.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "ui/story/PlotHelper.h"
#include "ui/utils/MenuManageVO.h"
#include "ui/win/Win.h"
#include "ui/win/WinInstance.h"
#include "world/effect/GO.h"
#include "world/scene/GameScene.h"
#include "world/scene/SceneMapWin.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/layer/SceneRole.h"
#include "world/screen/ScenePanel.h"

namespace kesra::worldmap {
namespace {

constexpr int kOpenSeaScene = 400000;
constexpr auto kLookOverTitle = std::chrono::milliseconds(250);

/// The tutorial's names for the widgets that it points at.
constexpr std::pair<std::string_view, std::string_view> kGuideAnchors[] = {
    {"1801", "wmapline.2001"},
    {"1802", "gb"},
    {"1803", "wmapline.2002"},
    {"1901", "entrance.storyMode.enter"},
    {"1902", "entrance.close"},
    {"1903", "entrance.extLabel.transcriptFB"},
    {"1904", "entrance.repeatMode.enter_repeat"},
};

void showOpenSea() {
  SceneUtils::sceneRole()->stopOSD();
  SceneUtils::gameSceneInstance()->updateScene(kOpenSeaScene);
  SceneUtils::gameScene()->layerVisible(false, "role");
  SceneUtils::gameSceneInstance()->go->setVisible(false);
}

}  // namespace

WorldmapWin::WorldmapWin()
    : lmp(LineMapProxy::getInstance()),
      ep(EntranceProxy::getInstance()),
      esp(EntranceStoryProxy::getInstance()),
      etp(EntranceTranProxy::getInstance()),
      spp(StoryPanelProxy::getInstance()) {}

void WorldmapWin::onMade() {
  BaseWin::onMade();
  WorldmapUtils::state()->worldmapWin = this;
  layout_ = Core::win().get(kLayout, {this, &WorldmapWin::init});
  addChild(layout_);
  lmp->on(WorldMapEvent::ENTER_MAP, {this, &WorldmapWin::onIslandClick});
  lmp->on(WorldMapEvent::UP_DATA_LINE_MAP_DATA, {this, &WorldmapWin::updateLineMapData});
  setVisible(false);
}

void WorldmapWin::init() {
  layout_->widget("gb")->on(rt::Click, {this, &WorldmapWin::onClose});
  for (const auto& panel : std::initializer_list<rt::Ref<BaseProxy>>{ep, esp, etp, spp, lmp}) {
    panel->setUI(*layout_->dic);
  }
  for (const auto& [anchor, key] : kGuideAnchors) role()->displayList->put(anchor, layout_->widget(key));
  lendPlotControls();
  titleWatch_ = rt::every(kLookOverTitle, {this, &WorldmapWin::lookOverTitle});
  BaseWin::init();
}

// The chart's title stands on its top edge, where on a low screen the chart's own panels and the windows that open
// over the chart reach up to it: it goes while one of them covers it, so that none has a piece of a ribbon on its
// edge, and comes back over the bare chart.
void WorldmapWin::lookOverTitle() {
  const auto title = layout_->widget("chartTitle");
  const rt::Rect place = title->getBounds(rt::stage()).inflated(-2, -2);
  const auto covers = [&](const std::optional<rt::Rect>& shown) { return shown && shown->intersects(place); };
  bool covered = covers(shownArea());
  // The windows that open over the chart: those of most modules, and the screens that take the scene's place, as the
  // idle fighting does.
  if (const auto screen = ScenePanel::instance(); screen && !covered) {
    for (const rt::Ref<rt::Node>& layer : {rt::Ref<rt::Node>(screen->popCon), rt::Ref<rt::Node>(screen->basePopCon)}) {
      covered = covered || std::ranges::any_of(shownWindowsIn(layer), [&](const rt::Ref<BaseWin>& win) {
                  // A window built in a layout of its own, as the idle fighting's, draws outside the base's panel.
                  const auto shown = win->shownArea();
                  return win.get() != this && covers(shown ? shown : win->getBounds(rt::stage()));
                });
    }
  }
  title->setVisible(!covered);
}

void WorldmapWin::lendPlotControls() const {
  const auto hidden = [this](std::string_view key) {
    const auto control = layout_->widget<rt::Container>(key);
    control->setVisible(false);
    return control;
  };
  PlotHelper::getInstance()->getPlotControls(hidden("fightExt.redCircleImage"), hidden("fightExt.blueCircleImage"),
                                             layout_->widget<rt::Container>("fightExt.preview2"),
                                             hidden("fightExt.shipIcon"));
}

void WorldmapWin::dispose() {
  holdGuideTips(false);
  WorldmapUtils::state()->worldmapWin = nullptr;
  BaseWin::dispose();
}

void WorldmapWin::setVisible(bool visible) {
  if (visible == this->visible()) return;
  BaseWin::setVisible(visible);
  MenuManageVO::sendMenuManageAndPushToHistory(MenuType::kWorldMap, visible);
  holdGuideTips(visible);
  if (visible) showOpenSea();
  if (visible && whenShown_) whenShown_();
  // The chain tracker would stand over the chart's compass at the screen's edge; however the chart is left, for the
  // town or for a stage, it stands there again. An entrance that opens another view hides the chart for a moment: the
  // tracker that this brought back goes again as the chart comes back.
  rt::sendNotification(visible ? MainType::HIDE : MainType::SHOW, {}, MainType::WARCRAFT_SMALL);
}

// The guide's tips stand where the town and the stages leave them room, which on the chart is over its title and its
// cards: a tip that shows, or comes, while the chart is open, as that of the level a chapter's last clear brings when
// the chart opens on it, waits for its close. The guide's arrows still point at the chart's controls.
void WorldmapWin::holdGuideTips(bool held) { tipHold_.hold(held); }

void WorldmapWin::show(View view, rt::Callback<> done) {
  pending_.push_back({view, true, std::move(done)});
  layout_->open({this, &WorldmapWin::runPending});
  MenuManageVO::sendMenuManageAndPushToHistory(MenuType::kWorldMap);
}

void WorldmapWin::hide(View view, rt::Callback<> done) {
  if (view == View::All) setVisible(false);
  pending_.push_back({view, false, std::move(done)});
  layout_->close({this, &WorldmapWin::runPending});
}

void WorldmapWin::runPending() {
  while (!pending_.empty()) {
    const Pending next = std::move(pending_.front());
    pending_.pop_front();
    visibleModel(next.view, next.shown);
    next.done();
  }
}

void WorldmapWin::visibleModel(View view, bool shown) {
  const auto concerns = [view](View part) { return view == part || view == View::All; };
  const auto makeRoom = [shown](std::initializer_list<rt::Ref<BaseProxy>> others) {
    if (!shown) return;
    for (const auto& panel : others) panel->setVisible(false);
  };

  if (shown) setVisible(true);
  if (shown || concerns(View::LineMap)) lmp->setVisible(shown);
  // Each mode comes before the frame, which picks its tab and its drops by the stage type that the mode has set.
  if (concerns(View::EntranceStory)) {
    makeRoom({etp, spp});
    esp->setVisible(shown);
    ep->setVisible(shown);
  }
  if (concerns(View::EntranceTran)) {
    makeRoom({esp, spp});
    etp->setVisible(shown);
    ep->setVisible(shown);
  }
  if (concerns(View::Story)) {
    makeRoom({ep, etp, esp});
    spp->setVisible(shown);
  }
}

std::optional<rt::Rect> WorldmapWin::shownArea() const {
  if (!isShowing()) return std::nullopt;
  std::optional<rt::Rect> shown;
  for (const rt::Ref<BaseProxy>& panel : std::initializer_list<rt::Ref<BaseProxy>>{ep, esp, etp, spp}) {
    const auto area = panel->shownArea();
    if (area) shown = shown ? shown->united(*area) : *area;
  }
  return shown;
}

void WorldmapWin::updateLineMapData() { WorldmapUtils::updataLineMap(); }

void WorldmapWin::onIslandClick(WorldMapEvent& event) {
  const bool story = WorldmapUtils::state()->selectStageType == StageType::kStory;
  enterMap(event.data, ShipMove::Sail, story ? View::EntranceStory : View::EntranceTran);
}

void WorldmapWin::enterMap(int mapID, ShipMove move, View view) {
  const rt::Callback<> docked{this, [this, mapID, view] { onDocked(mapID, view); }};
  const auto moveShip = [this, mapID, move, docked] { lmp->moveShipByMapID(mapID, docked, move); };
  WorldmapUtils::enterMap(mapID, Entrance::kNone, {this, moveShip});
}

void WorldmapWin::onDocked(int mapID, View view) {
  if (SceneUtils::mapType(mapID) == SceneUtils::kTownMap) {
    hide(View::All);
    SceneUtils::goHome();
    return;
  }
  const bool noInstance = view == View::EntranceTran && WorldmapUtils::getMapTranID(mapID).empty();
  visibleModel(noInstance ? View::EntranceStory : view);
}

void WorldmapWin::onClose() { SceneUtils::goHome(&WorldmapUtils::hide); }

}  // namespace kesra::worldmap
