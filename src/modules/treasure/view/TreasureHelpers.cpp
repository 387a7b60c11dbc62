/*
 * Builds the sideways lists of the treasure windows and turns sheet rows into button state. A row
 * gives its tip lines and VIP lock first, which a caller can then hang on a control; its activity
 * separately decides whether that control shows.
 */
#include "modules/treasure/view/TreasureHelpers.h"

#include <utility>

#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/StateImage.h"
#include "modules/treasure/model/ActivityWindow.h"
#include "ui/tips/TipsHelper.h"

namespace kesra::treasure {

rt::Ref<ListPanel> listInPlaceOf(const rt::Ref<Graph>& cell, Graph& area, const rt::Ref<StateImage>& dots,
                                 ListPanelOptions options) {
  options.type = ScrollView::kHorizontal;
  const auto list = rt::make<ListPanel>(cell, std::move(options));
  list->setScrollBarType(1);
  // The list stands in place of the cell; on a large screen it doubles the y, so the layouts put the cell at the
  // top of its area.
  list->setPosition(cell->position());
  area.addChild(list);
  list->showPagePoint(dots);
  return list;
}

rt::Ref<ListPanel> partnerStrip(const rt::Ref<Graph>& cell, Graph& area, const rt::Ref<StateImage>& dots,
                                ListPanelItem::Call fill) {
  // Three 12-pixel gaps between four cells take 36 of the extra 40, leaving 4.
  return listInPlaceOf(cell, area, dots,
                       {.onItemInitCall = std::move(fill),
                        .w = cell->width() * 4 + 40,
                        .h = cell->height(),
                        .xgap = 12,
                        .ygap = 0,
                        .yNum = 1});
}

RowTip rowTip(const rt::Value& row) {
  RowTip tip;
  const std::string desc = rt::toText(row["ButtonDesc"]);
  // Returning here leaves `vip` at 0 and `locked` false, whatever VIP level the row holds.
  if (desc.empty()) return tip;
  tip.lines.push_back(desc);
  tip.vip = rt::toInt(row["VipRequire"]);
  // A row asking for 3 locks at level 2 but not at 3.
  if (tip.vip > 0 && role()->VIPlevel < tip.vip) {
    tip.lines.push_back("需要VIP" + std::to_string(tip.vip) + "开启");
    tip.locked = true;
  }
  return tip;
}

void setTipOnce(const rt::Ref<rt::Node>& control, bool& tipped, const std::vector<std::string>& lines) {
  // `exchange` sets the flag while reading its old value, so keep one flag per control.
  if (!std::exchange(tipped, true)) TipsHelper::addTips(control);
  TipsHelper::setTips(control, lines);
}

void followActivity(const rt::Value& row, const rt::Ref<rt::Node>& control) {
  // With no positive activity, or an unknown one, the control's visibility stays as it was.
  if (const int activity = rt::toInt(row["ActivityRequire"]); activity > 0) {
    if (const auto shows = activityShows(activity)) control->setVisible(*shows);
  }
}

}  // namespace kesra::treasure
