/*
 * Fills a scrolling list with one row per group buff, showing the buff's icon and description, the
 * leader and partners it asks for and the head count. init builds the list from a hidden template
 * cell, sorts the sheet rows and hands them over; the list then calls onCell for its cells.
 * conditionText turns the sheet's conditions into coloured names, and showIcon of the map window
 * loads the pictures.
 */
#include "modules/explore/view/ExploreBuffWin.h"

#include <algorithm>

#include <fmt/core.h>

#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/model/vo/sheetvo/PirateHuntSheets.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/display/Graph.h"
#include "engine/text/TextField.h"
#include "modules/explore/model/ExploreData.h"
#include "modules/explore/model/ExploreNote.h"
#include "modules/explore/view/ExploreMapWin.h"
#include "runtime/core/Text.h"
#include "runtime/display/InputEvents.h"
#include "runtime/mvc/Notification.h"
#include "ui/list/ListPanel.h"
#include "ui/win/UILayoutKey.h"
#include "ui/win/UILayoutManager.h"

namespace kesra::explore {

// With "1203,4" the result is the name of partner 1203 in the colour of quality 4; with "1203"
// alone the quality is 0. A template that is not found shows its id in place of a name. The
// trailing space keeps names apart when onCell joins several.
std::string conditionText(std::string_view condition) {
  if (condition.empty()) return {};
  const auto parts = rt::text::split(condition, ",");
  const auto partner = XMLHelper::getRoleImg(rt::toInt(rt::Value(parts[0])));
  const int quality = parts.size() > 1 ? rt::toInt(rt::Value(parts[1])) : 0;
  return fmt::format("<font color='#{:x}'>{}</font> ", XMLHelper::getColorByQualityByPartner(quality),
                     partner ? partner->Partner_Name : std::string(parts[0]));
}

void ExploreBuffWin::init() {
  BasePopWin::init();
  setMode(true);
  // show passes this rectangle to the layout manager, so it has to be set first.
  rect_ = {0, 0, width(), height()};
  widget<Button>("lieBiaoBUFF.close")->on(rt::Click, {this, &ExploreBuffWin::onClose});
  const auto cell = widget<rt::Container>("lieBiaoBUFF.allist.allist");
  const auto parent = cell->parent();
  cell->setVisible(false);
  list_ = rt::make<ListPanel>(cell, ListPanelOptions{.onItemInitCall = {this, &ExploreBuffWin::onCell},
                                                     .w = parent->width(),
                                                     .h = parent->height() - cell->height(),
                                                     .xgap = 0,
                                                     .ygap = 0});
  list_->setPosition(cell->x(), cell->y());
  list_->setScrollBarType(0);
  parent->addChild(list_);
  auto rows = XMLHelper::readList<GroupBuffTempVO>();
  // The stable sort keeps rows with the same head count in the order of the sheet.
  std::ranges::stable_sort(rows, {}, &GroupBuffTempVO::PirateCount);
  show();
  list_->setData(rows);
  role()->displayList->put("3809", widget("lieBiaoBUFF.close"));
}

void ExploreBuffWin::show() {
  UILayoutManager::getInstance()->addItem(this, UILayoutKey::EXPLORE_BUFF_KEY, rect_);
  setVisible(true);
}

// The window is only taken out of the layout and made invisible, so show can bring it back.
void ExploreBuffWin::hide() {
  UILayoutManager::getInstance()->removeItem(UILayoutKey::EXPLORE_BUFF_KEY);
  setVisible(false);
}

void ExploreBuffWin::onClose() {
  rt::sendNotification(ExploreNote::SHOW_EXPLORE_TEAM);
  hide();
}

void ExploreBuffWin::onCell(const rt::Ref<ListPanelItem>& cell) {
  const auto row = cell->getData().cast<GroupBuffTempVO>();
  // The cell modelled on init's template has to be made visible here, because the template was
  // hidden.
  cell->ui()->setVisible(true);
  const auto buff = ExploreData::getBuffVOByID(row->BuffID);
  if (!buff) return;
  const auto box = cell->part<Graph>("buffRec");
  showIcon(box->getChildByName("iconBuff").cast<rt::Container>(), ConfigVO::getExploreBuffPath() + buff->buffIcon,
           buff->id);
  // Only the first two fields name the leader: "1203,4,7" is shown as "1203,4" would be.
  const auto parts = rt::text::split(row->PirateLeader, ",");
  cell->part<TextField>("nameText")
      ->setHtmlText(parts.size() >= 2 ? conditionText(parts[0] + "," + parts[1]) : conditionText(row->PirateLeader));
  std::string partners;
  // "1203,4;1207,3" gives two names in a row; an empty piece adds nothing.
  for (const auto& condition : rt::text::split(row->Partners, ";")) partners += conditionText(condition);
  cell->part<TextField>("tiaoJianText")->setHtmlText(partners);
  cell->part<TextField>("numberRenshu")->setHtmlText(std::to_string(row->PirateCount));
  cell->part<TextField>("smText")->setHtmlText(buff->buffDesc);
  ExploreData::addTip(box, {buff->buffName});
}

}  // namespace kesra::explore
