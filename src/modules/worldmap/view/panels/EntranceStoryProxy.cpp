/*
 * Shows a map's recruitable partners as pages of cards. Each showing sets the shared stage type to
 * story, filters the partner shop down to the current map and hands the count to the page bar,
 * whose callback, showPage, fills the cards. The number of cards in the layout sets the page size.
 */
#include "modules/worldmap/view/panels/EntranceStoryProxy.h"

#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/tips/TipDataVO.h"
#include "data/model/vo/sheetvo/RecruitSheets.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/text/TextField.h"
#include "modules/worldmap/model/WorldmapUtils.h"
#include "res/preload/PreloadVO.h"
#include "runtime/display/InputEvents.h"
#include "ui/list/PageBar.h"
#include "ui/story/PlotHelper.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/tips/TipsVO.h"
#include "ui/utils/DisplayHelper.h"
#include "world/scene/WorldmapHooks.h"

namespace kesra::worldmap {

rt::Ref<EntranceStoryProxy> EntranceStoryProxy::getInstance() { return &rt::instance<EntranceStoryProxy>(); }

void EntranceStoryProxy::setUI(const LayoutDic& dic) {
  group_ = {dic.get("entrance.storyMode")};
  const auto panel = dic.sub("entrance.storyMode");
  panel->get("enter")->on(rt::Click, [] { WorldmapUtils::enterMap(role()->mapID(), Entrance::kStageList); });

  for (const auto& frame : panel->all<Graph>("comCard")) {
    // The count of cards gathered so far is the index of this one, so the push must come after the
    // lookup.
    const auto parts = panel->sub("comCard", static_cast<int>(cards_.size()));
    cards_.push_back(
        {frame, parts->get<Graph>("headimage"), parts->get<TextField>("bName"), parts->get<TextField>("goodOpinion")});
  }
  pageBar_ = rt::make<PageBar>();
  pageBar_->initComponents(panel->get<Graph>("pageBox"));
  pageBar_->setCallBack({this, &EntranceStoryProxy::showPage});
}

void EntranceStoryProxy::setVisible(bool visible) {
  BaseProxy::setVisible(visible);
  if (!visible) return PlotHelper::getInstance()->removeGuide(WorldmapView::STORY);
  // Set here as well as by the tab, since the panel can be opened without a tab click.
  WorldmapUtils::state()->selectStageType = StageType::kStory;
  updateEntranceStoryPanel();
}

void EntranceStoryProxy::updatePartnerItem() {
  partners_ = XMLHelper::getPartnerShop();
  // The filter works on the panel's own list; the partners kept are those whose Chapter equals the
  // map's id.
  std::erase_if(partners_, [](const auto& partner) { return partner->Chapter != role()->mapID(); });
  for (const Card& card : cards_) card.clear();
  pageBar_->setPageBarInfo(static_cast<int>(partners_.size()), static_cast<int>(cards_.size()));
}

void EntranceStoryProxy::showPage() {
  // Pages count from 1. With 4 cards and 6 partners, page 2 starts at index 4: two cards show
  // partners 4 and 5, the other two are hidden. A page of 0 would wrap to a huge index and hide
  // every card.
  std::size_t index = (pageBar_->currentPage() - 1) * cards_.size();
  for (const Card& card : cards_) {
    // Comes before the new portrait is loaded, so that portraits don't pile up as pages turn.
    card.head->removeChildren();
    card.frame->setVisible(index < partners_.size());
    if (index < partners_.size()) card.show(partners_[index++]);
  }
}

void EntranceStoryProxy::Card::clear() const {
  name->setText("");
  // Only the name gets its format again, as show() colours nothing else.
  name->setDefaultTextFormat(name->defaultTextFormat());
  price->setText("");
  head->removeChildren();
}

void EntranceStoryProxy::Card::show(const rt::Ref<PartnerShopExtVO>& partner) const {
  name->setText(partner->partner_Name);
  name->setTextColor(XMLHelper::getColorByQualityByPartner(partner->Quality));
  price->setText(rt::toText(partner->Price));
  // The portrait lets the mouse be, because the tip hangs on the frame.
  head->setMouseEnabled(false);
  head->setMouseChildren(false);
  DisplayHelper::setPreLoad(
      PreloadVO::createVO(head, ConfigVO::getIcon64Path() + partner->Icon_Name, PreloadVO::kImage));

  // The recruiting conditions become the text of the frame's tip, which is attached before showTip
  // is called.
  const auto needs = rt::make<SimpleTipsVO>();
  needs->arr = XMLHelper::getMissionConditionTempDescript(partner->Condition);
  frame->setObj(rt::make<TipDataVO>(TipKind::kText, needs));
  frame->setData(partner);
  TipsVO::getInstance()->bagTipsWin->showTip(frame);
}

}  // namespace kesra::worldmap
