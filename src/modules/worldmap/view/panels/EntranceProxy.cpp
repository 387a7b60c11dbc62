/*
 * Runs the frame around a map's entrance. A tab click writes the stage type into the shared
 * worldmap state and then asks the window to switch views; each showing reads that type back to
 * paint the tabs and list the drops. The instance panel changes the same type, so it calls
 * updateDropOutItem itself once a difficulty is picked or settled. setUI must run first, since it
 * fills the widgets and the box size that the rest relies on.
 */
#include "modules/worldmap/view/panels/EntranceProxy.h"

#include <cmath>

#include "data/model/ClientConfigVO.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/SceneSheets.h"
#include "data/model/vo/sheetvo/StageSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/display/StateImage.h"
#include "engine/display/ToggleButton.h"
#include "modules/worldmap/model/WorldmapUtils.h"
#include "modules/worldmap/view/WorldmapWin.h"
#include "res/preload/PreloadVO.h"
#include "runtime/core/Text.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Tween.h"
#include "ui/icon/AddGoodsIconHelper.h"
#include "ui/list/ListPanel.h"
#include "ui/utils/DisplayHelper.h"

namespace kesra::worldmap {
namespace {

constexpr std::size_t kWebDropBoxes = 12;

bool chapterHasInstance() {
  const auto chapter = WorldmapUtils::state()->chapterData;
  return chapter && !chapter->cloneArray.empty();
}

// The chosen tab stops taking the mouse, so a second click on it does nothing.
void setTabChosen(ToggleButton& tab, bool chosen) {
  chosen ? tab.select() : tab.unselect();
  tab.setMouseEnabled(!chosen);
  tab.setMouseChildren(!chosen);
}

// Puts the picture's middle on its parent's origin: a width of 201 gives x = -100.
void centreTitle(const rt::Ref<PreloadVO>& title) { title->g->setX(-std::floor(title->g->width() / 2)); }

}  // namespace

rt::Ref<EntranceProxy> EntranceProxy::getInstance() { return &rt::instance<EntranceProxy>(); }

void EntranceProxy::setUI(const LayoutDic& dic) {
  entrance_ = dic.get<Graph>("entrance");
  group_ = {entrance_};
  storyTab_ = dic.get<ToggleButton>("entrance.extLabel.dramaFB");
  instanceTab_ = dic.get<ToggleButton>("entrance.extLabel.transcriptFB");
  titles_ = {dic.get<Graph>("entrance.compuntitles"), dic.get<Graph>("fightExt.compuntitles")};

  storyTab_->on(rt::Click, {this, [this] { onTab(false); }});
  instanceTab_->on(rt::Click, {this, [this] { onTab(true); }});
  dic.get("entrance.close")->on(rt::Click, {this, &EntranceProxy::onClose});

  const auto boxes = dic.all("entrance.dropped.droutItemBox");
  // Measured before any icon is put into a box, for centreDropIcon to use later.
  dropBoxSize_ = {boxes.at(0)->width(), boxes.at(0)->height()};
  // The length the drop list is padded to: fixed in the web build, otherwise one entry for each
  // box of the layout.
  leastDropBoxes_ = isWebBuild() ? kWebDropBoxes : boxes.size();
  drops_ =
      ListPanel::bind(boxes, {.onItemInitCall = {this, &EntranceProxy::fillDropBox}, .type = ListPanel::kHorizontal});
  if (!isWebBuild()) drops_->showPagePoint(dic.get<StateImage>("entrance.pagePoint"));
}

void EntranceProxy::setVisible(bool visible) {
  BaseProxy::setVisible(visible);
  if (!visible) return;
  updateTabs();
  centre();
  updateMapName();
  updateDropOutItem();
}

void EntranceProxy::onTab(bool instance) {
  if (!visible()) return;
  // In a chapter without instances the request falls back to the story tab.
  instance = instance && chapterHasInstance();
  // Set before the views switch, because a showing reads the type in updateTabs and
  // updateDropOutItem.
  WorldmapUtils::state()->selectStageType = instance ? StageType::kNormal : StageType::kStory;
  WorldmapUtils::state()->worldmapWin->visibleModel(instance ? View::EntranceTran : View::EntranceStory);
}

void EntranceProxy::onClose() {
  if (!visible()) return;
  for (const View view : {View::EntranceStory, View::EntranceTran}) {
    WorldmapUtils::state()->worldmapWin->visibleModel(view, false);
  }
}

void EntranceProxy::updateTabs() {
  const bool story = WorldmapUtils::state()->selectStageType == StageType::kStory;
  setTabChosen(*storyTab_, story);
  setTabChosen(*instanceTab_, !story);
  // Has to follow setTabChosen, which gives the mouse back to an instance tab that isn't chosen.
  if (!chapterHasInstance()) {
    instanceTab_->setMouseEnabled(false);
    instanceTab_->setMouseChildren(false);
  }
  rt::tween(instanceTab_, 0.1s, {.saturation = chapterHasInstance() ? 1 : 0});
}

// Centres on the stage and takes off the view port's offset. A stage 1000 wide, an entrance 601
// wide and a viewPort.x of -20 give 199 + 20 = 219.
void EntranceProxy::centre() {
  const auto engine = FZObj::getInstance();
  entrance_->setPosition(
      std::floor((engine->nativeStage->stageWidth() - entrance_->width()) / 2) - engine->viewPort.x,
      std::floor((engine->nativeStage->stageHeight() - entrance_->height()) / 2) - engine->viewPort.y);
}

void EntranceProxy::updateMapName() {
  const auto map = WorldmapUtils::seachWordMapInfo(role()->mapID());
  for (const auto& title : titles_) {
    // Emptied even when no new title follows, so that the last map's title doesn't stay.
    title->removeChildren();
    if (!map || map->Chapter_Title.empty()) continue;
    const auto picture = rt::make<Graph>();
    title->addChild(picture);
    DisplayHelper::setPreLoad(PreloadVO::createVO(picture, "images/scene/chapterTitle/" + map->Chapter_Title,
                                                  PreloadVO::kImage, &centreTitle));
  }
}

void EntranceProxy::updateDropOutItem() {
  const std::string tag = XMLHelper::key(role()->mapID(), WorldmapUtils::state()->selectStageType);
  // Stores the new tag and compares the old one in a single step. With the same map and type the
  // list is left as it is, so the repeated calls from the instance panel cost little.
  if (std::exchange(dropTag_, tag) == tag) return;
  const auto instance = WorldmapUtils::selectedInstance();
  if (!instance) return;

  std::vector<std::string> items = rt::text::split(instance->Item_Bouns, ",");
  // Padded with empty strings and never cut: with a least of 12, 3 items leave 9 bare boxes, and
  // 15 items stay 15.
  items.resize(std::max(items.size(), leastDropBoxes_));
  drops_->setData(items);
}

void EntranceProxy::fillDropBox(const rt::Ref<ListPanelItem>& cell) {
  const auto box = cell->ui<Graph>();
  DisplayHelper::clearGraph(box, 1);
  // Padding entries end here and leave the box bare, as does an id that yields no goods below.
  if (cell->getData().text().empty()) return;
  const auto goods = GoodsVO::idTransformationGoods(rt::toInt(cell->getData()));
  if (!goods) return;

  const auto icon = rt::make<Graph>();
  box->addChild(icon);
  AddGoodsIconHelper::getInstance()->addGoodsIcon(icon, goods, {this, &EntranceProxy::centreDropIcon}, true, false);
}

void EntranceProxy::centreDropIcon(const rt::Ref<PreloadVO>& icon) const {
  // Rounded down to whole pixels: an icon 49 wide in a box 60 wide sits at x = 5.
  icon->g->setPosition(std::floor((dropBoxSize_.width - icon->component->width()) / 2),
                       std::floor((dropBoxSize_.height - icon->component->height()) / 2));
}

}  // namespace kesra::worldmap
