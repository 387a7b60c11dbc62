/*
 * Fills a horizontal list with the open stages of the current chapter, padded with empty slots to
 * the number of cards in the layout, and starts a fight or an idle run from a card. Showing the
 * panel runs updateStoryPanel, which disposes of the old cards and gives the list new slots;
 * fillCell then builds a card for a cell and wires its buttons back to onFight and onIdleFight.
 * Scrolling, lookup and the guide arrow find their cell by stage ID in that same list, so setUI
 * has to run before them.
 */
#include "modules/worldmap/view/panels/StoryPanelProxy.h"

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "data/model/idle/OnHookDataVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/StageSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/StateImage.h"
#include "modules/worldmap/model/WorldmapNote.h"
#include "modules/worldmap/model/WorldmapUtils.h"
#include "modules/worldmap/view/WorldmapWin.h"
#include "modules/worldmap/view/panels/EntranceProxy.h"
#include "modules/worldmap/view/panels/StoryRoomListProxy.h"
#include "runtime/display/InputEvents.h"
#include "runtime/tween/Tween.h"
#include "ui/list/ListPanel.h"
#include "ui/story/PlotHelper.h"
#include "ui/utils/InfoText.h"
#include "world/scene/WorldmapHooks.h"

namespace kesra::worldmap {
namespace {

constexpr int kCardsInView = 7;
constexpr int kGuidedCardRank = 10;
constexpr int kStoryStageType = 1;

/// A cell's data. Stage 0 is an empty slot: the place of a stage of the chapter that is not open yet, or past the
/// chapter's last stage, where none will ever open.
struct StageSlot {
  int ordinal = 0;
  int stageID = 0;
  bool stageToCome = false;
};

// Gives a copy, which callers may sort without touching the shared chapter data. It is empty while
// no chapter has been received.
std::vector<int> openStoryStages() {
  const auto chapter = WorldmapUtils::state()->chapterData;
  return chapter ? chapter->levelArray : std::vector<int>();
}

/// Says why not, or else takes the guide arrow away.
bool mayEnterStage(int stageID) {
  const auto check = WorldmapUtils::checkEnterStage(stageID);
  if (check.result) {
    PlotHelper::getInstance()->removeGuide(WorldmapView::STORY);
  } else {
    DisplayHelper::showInfoTxt(check.msg);
  }
  return check.result;
}

/// The story stages of the current map's chapter, open or not.
std::size_t chapterStoryStages() {
  const int chapter = role()->mapID();
  return std::ranges::count_if(XMLHelper::readList<StageTempVO>(), [chapter](const rt::Ref<StageTempVO>& stage) {
    return stage && stage->Chapter_ID == chapter && stage->Stage_Type == kStoryStageType;
  });
}

}  // namespace

rt::Ref<StoryPanelProxy> StoryPanelProxy::getInstance() { return &rt::instance<StoryPanelProxy>(); }

void StoryPanelProxy::setUI(const LayoutDic& dic) {
  fightExt_ = dic.get("fightExt");
  group_ = {fightExt_};

  const auto panel = dic.sub("fightExt");
  const auto templates = panel->all("allRound.roundRec.fightRoom");
  // The cards drawn in the layout set the least length of the list, however few stages are open.
  leastCells_ = templates.size();
  list_ = ListPanel::bind(templates,
                          {.onItemInitCall = {this, &StoryPanelProxy::fillCell}, .type = ListPanel::kHorizontal});
  if (!isWebBuild()) list_->showPagePoint(panel->get<StateImage>("allRound.roundRec.pagePoint"));

  panel->get("allRound.leftarrow")->on(rt::Click, {list_, &ListPanel::nextPage});
  panel->get("allRound.rightarrow")->on(rt::Click, {list_, &ListPanel::upPage});
  panel->get("close")->on(rt::Click, {this, [this] { setVisible(false); }});

  const auto chapterPicture = panel->get("preview2");
  chapterPicture->parent()->addChild(chapterPicture);
}

void StoryPanelProxy::setVisible(bool visible) {
  // Only a repeated showing is ignored. Hiding runs in full each time, which also stops a fade
  // still in progress.
  if (visible && this->visible()) return;
  // The list is rebuilt before the panel appears, so the stages of an earlier map are not seen.
  if (visible) updateStoryPanel();
  BaseProxy::setVisible(visible);
  EntranceProxy::getInstance()->updateMapName();

  // A fade left running would work against the alpha set next. Hiding restores full alpha at once,
  // and showing starts from zero.
  rt::killTweensOf(fightExt_);
  fightExt_->setAlpha(visible ? 0 : 1);
  if (!visible) return;
  rt::tween(fightExt_, 1s, {.alpha = 1});
  rt::sendNotification(WorldmapNote::SCENEMAP_CHANGE, role()->mapID());
}

void StoryPanelProxy::updateStoryPanel() {
  // The old cards must drop their listeners before the list uses their widgets again. The member
  // is emptied first, so fillCell appends the new cards to a clean vector.
  for (const auto& card : std::exchange(cards_, {})) card->dispose();

  std::vector<int> stages = openStoryStages();
  // In ascending order the last stage has the highest ID, and that one counts as the newest below.
  std::ranges::sort(stages);
  const std::size_t chapterStages = chapterStoryStages();
  rt::ValueList slots;
  // With 3 open stages, 5 in the chapter and 7 cards in the layout, slots 0 to 2 hold stages, 3
  // and 4 are locked stages to come, and 5 and 6 lie past the chapter's end. With 9 open stages
  // there are 9 slots and no padding.
  for (std::size_t index = 0; index < std::max(stages.size(), leastCells_); ++index) {
    slots.push_back(rt::Value::of(StageSlot{.ordinal = static_cast<int>(index),
                                            .stageID = index < stages.size() ? stages[index] : 0,
                                            .stageToCome = index < chapterStages}));
  }
  list_->setData(rt::Value(std::move(slots)));

  if (!stages.empty()) goTo(stages.back());
  PlotHelper::getInstance()->initChapterPlotInfo(role()->mapID());
}

void StoryPanelProxy::fillCell(const rt::Ref<ListPanelItem>& cell) {
  const auto slot = cell->getData().unbox<StageSlot>();
  const auto card =
      rt::make<StoryRoomListProxy>(cell->ui<Graph>(), StoryRoomListProxy::Action{this, &StoryPanelProxy::onFight},
                                   StoryRoomListProxy::Action{this, &StoryPanelProxy::onIdleFight});
  card->ui()->setVisible(true);
  // setData comes first: it clears the number of an empty card and makes the card visible again,
  // which would undo showNoStageToCome.
  card->setData(slot.stageID == 0 ? nullptr : WorldmapUtils::getStageInfo(slot.stageID));
  // Ordinals start at 0 and episodes at 1, so the first card shows episode 1.
  if (card->data()) card->setCount(slot.ordinal + 1);
  if (slot.stageID == 0 && !slot.stageToCome) card->showNoStageToCome();
  cards_.push_back(card);
}

void StoryPanelProxy::goTo(int stageID) {
  scrollTo(stageID);
  // The flag is used up only by a stage never cleared. A call for a cleared stage leaves it set
  // for a later one.
  if (WorldmapUtils::getTGCount(stageID) == 0 && std::exchange(isShowGui, false)) guideTo(stageID, kGuidedCardRank);
}

void StoryPanelProxy::scrollTo(int stageID) {
  const std::vector<int> stages = openStoryStages();
  if (const auto found = std::ranges::find(stages, stageID); found != stages.end()) {
    // Three cards fit on either side of the middle. With 20 stages, index 10 gives position 7 out
    // of 13, and index 1 is held at 0. For index 19 the position is 16, beyond 13, so the total is
    // raised to 16 and the list goes to its end.
    const int go = std::max(static_cast<int>(found - stages.begin()) - kCardsInView / 2, 0);
    list_->moveToPercentage(go, std::max(static_cast<int>(stages.size()) - kCardsInView, go));
  }
}

void StoryPanelProxy::guideTo(int stageID, int rank, int sideType) {
  const auto cell = getItemByStageID(stageID);
  if (!cell || WorldmapUtils::getTGCount(stageID) > 0) return;
  // An older stage that the guide leads back to may lie out of view, where the list opens at the newest.
  scrollTo(stageID);
  cell->sort = rank;
  // The arrow's side goes by the cell's place in the list, which a cell out of view has left.
  cell->show();
  const auto plots = PlotHelper::getInstance();
  const auto [side, point] = plots->getGuiPoint(cell, sideType);
  plots->addGuide(WorldmapView::STORY, cell, point, side);
}

// Empty slots carry stage 0, so asking for 0 finds the first of those instead of nothing.
rt::Ref<ListPanelItem> StoryPanelProxy::getItemByStageID(int stageID) const {
  for (const auto& cell : list_->getAllItem()) {
    if (cell->getData().unbox<StageSlot>().stageID == stageID) return cell;
  }
  return nullptr;
}

int StoryPanelProxy::newestStageID() const {
  int newest = 0;
  for (const auto& cell : list_->getAllItem()) newest = std::max(newest, cell->getData().unbox<StageSlot>().stageID);
  return newest;
}

void StoryPanelProxy::onFight(int stageID) {
  if (!mayEnterStage(stageID)) return;
  const auto enter = [stageID] {
    WorldmapUtils::state()->worldmapWin->hide();
    WorldmapUtils::enterStage(stageID, role()->mapID());
  };
  // If a story scene precedes the stage, it takes over `enter` as its callback; otherwise the
  // stage is entered here. The map is read when `enter` runs, not at the click.
  if (!PlotHelper::getInstance()->checkPoint(stageID, PlotTrigger::kBeforeStage, {this, enter})) enter();
}

void StoryPanelProxy::onIdleFight(int stageID) {
  if (!mayEnterStage(stageID)) return;
  // Being allowed to enter is not enough for an idle run: the stage must have been cleared at
  // least once.
  if (WorldmapUtils::getTGCount(stageID) == 0) {
    DisplayHelper::showInfoTxt("未通关的关卡，不允许挂机");
    return;
  }
  rt::sendNotification(WorldmapNote::ON_HOOK_PANEL_SHOW, rt::make<OnHookDataVO>(stageID, OnHookDataVO::kStage));
  setVisible(false);
}

}  // namespace kesra::worldmap
