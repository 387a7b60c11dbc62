/*
 * Builds the log book on its first showing and refills its route list when a cover is selected. A
 * single layout request leads to build, which makes the cover strip from one config sheet and then
 * the list and buttons. A selected cover hands its row to showCategory, which gives the list route
 * ids; fillCell looks each id up in a second sheet and decides whether the cell takes clicks. A
 * click on an open route dispatches the routing event and fades the window out.
 */
#include "modules/log/view/LogWin.h"

#include "data/model/ClientConfigVO.h"
#include "data/model/event/EventHelper.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/tips/TipDataVO.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/text/TextField.h"
#include "modules/task/model/SearchPathEvent.h"
#include "res/preload/PreloadVO.h"
#include "runtime/core/Text.h"
#include "runtime/tween/Tween.h"
#include "ui/coverflow/CoverFlow.h"
#include "ui/list/ListPanel.h"
#include "ui/mhelper/LayoutDic.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/tips/TipsVO.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/win/UILayoutKey.h"
#include "ui/win/UILayoutManager.h"

namespace kesra::log {
namespace {

constexpr char kLayout[] = "com.quorin.swc.LogBook";
constexpr char kFolder[] = "logBook";
constexpr char kDemandSheet[] = "Guide_Demand";
constexpr char kAvenueSheet[] = "Guide_Avenue";
constexpr double kGap = 10, kRowGap = 5;
/// The mouse build pages through the routes when there are more than this.
constexpr std::size_t kRoutesInView = 5;
constexpr auto kGreyTime = std::chrono::milliseconds(300);

// The tip is removed before it is shown again, so refilling a cell replaces its registration. With
// no tips window, the cell still receives the tip object but nothing is registered.
void registerTip(const rt::Ref<Graph>& cell, const std::string& text) {
  const auto lines = rt::make<SimpleTipsVO>();
  lines->arr = {text};
  const auto tip = rt::make<TipDataVO>(TipKind::kText, lines);
  tip->isfinal = true;
  cell->setObj(tip);
  if (const auto tips = TipsVO::getInstance()->bagTipsWin) {
    tips->removeTip(cell);
    tips->showTip(cell);
  }
}

void unregisterTip(const rt::Ref<Graph>& cell) {
  if (const auto tips = TipsVO::getInstance()->bagTipsWin) tips->removeTip(cell);
  cell->setObj({});
}

/// Whether the character meets a route's condition: -1 asks for no guild, 0 and above for a feature flag.
bool isOpen(int condition) {
  if (condition == -1) return role()->unionID() <= 0;
  // The sign is tested before the cast, because -2 would otherwise turn into flag number
  // 4294967294. Values below -1 therefore count as closed.
  return condition >= 0 && role()->hasFlag(static_cast<std::uint32_t>(condition));
}

}  // namespace

void LogWin::show(int category) {
  if (!dic) {
    // Categories count from 1 and covers from 0, so category 3 is stored as index 2. Another call
    // before dic is set replaces this index without a second layout request, and build uses the
    // last one stored.
    startIndex_ = category == -1 ? -1 : category - 1;
    if (!building_) {
      building_ = true;
      requestLayout(kLayout, kFolder, {this, &LogWin::build});
    }
  } else {
    if (category != -1) strip_->setSelectedIndex(category - 1);
    stack();
  }
  setVisible(true);
  setAlpha(0);
  rt::tween(this, std::chrono::seconds(1), {.alpha = 1});
}

// Runs from build on the first opening and from show on later ones, since gone takes the entry out
// of the layout manager at each close.
void LogWin::stack() { UILayoutManager::getInstance()->addItem(this, UILayoutKey::LOG_KEY); }

void LogWin::build() {
  setMode(true);
  stack();
  textip_ = widget<TextField>("logBookWin.textip");
  textip_->setText("");
  const auto placeholder = widget("logBookWin.imageIcon.ashy");
  const auto shelf = placeholder->parent();
  strip_ = rt::make<CoverFlow>(shelf->width(), shelf->height() + 15);
  strip_->setBackgroundColor(0);
  strip_->setBackgroundAlpha(0);
  strip_->setHorizontalSpacing(90);
  strip_->setBackRowAngle(20);
  strip_->setBackRowDepth(100);
  strip_->setCenterMargin(0);
  strip_->setY(placeholder->y() - 10);
  shelf->addChild(strip_);
  demands_ = XMLHelper::getRows(kDemandSheet);
  std::vector<CoverData> covers;
  for (const rt::Value& demand : demands_) {
    // The whole row travels with its cover, so the selection handler can read the category's text
    // and routes without an index back into demands_.
    covers.push_back(
        {.url = ConfigVO::getLogBookIco_1_Path() + rt::toText(demand["Classification_Pic"]) + ".png", .data = demand});
  }
  strip_->on(CoverFlow::SELECT, {this, &LogWin::onCoverSelected});
  strip_->setData(covers);
  // With no category requested, the middle cover is selected: 7 covers give 7 / 2 = 3, the fourth
  // one.
  strip_->setSelectedIndex(startIndex_ != -1 ? startIndex_ : static_cast<int>(covers.size()) / 2);

  const auto cell = widget<Graph>("logBookWin.choiceURL.wayToRec");
  const auto frame = cell->parent();
  // The layout's own cell serves as the template. Its size is copied to each item created, its
  // parent sets the size of the view, and its position becomes the list's; the cell itself is then
  // hidden.
  list_ = rt::make<ListPanel>(cell, ListPanelOptions{.onItemInitCall = {this, &LogWin::fillCell},
                                                     .onItemCreateCall = {this,
                                                                          [cell](const rt::Ref<ListPanelItem>& item) {
                                                                            item->setWidth(cell->width());
                                                                            item->setHeight(cell->height());
                                                                          }},
                                                     .type = ScrollView::kHorizontal,
                                                     .w = frame->width(),
                                                     .h = frame->height(),
                                                     .xgap = kGap,
                                                     .ygap = kRowGap});
  cell->setVisible(false);
  list_->setPosition(cell->position());
  list_->setScrollBarType(1);
  frame->addChild(list_);

  close_ = widget<Button>("logBookWin.close");
  leftPage_ = widget<Button>("logBookWin.leftPage");
  rightPage_ = widget<Button>("logBookWin.rightPage");
  close_->on(rt::Click, {this, &LogWin::onClose});
  leftPage_->on(rt::Click, {this, &LogWin::onPage});
  rightPage_->on(rt::Click, {this, &LogWin::onPage});
  leftPage_->setVisible(false);
  rightPage_->setVisible(false);
}

void LogWin::onCoverSelected() {
  if (const auto cover = strip_->getSelectCover()) showCategory(cover->data().data);
}

// Turns the comma-separated Avenue field into integer ids, so "3,7,12" becomes three list items.
// An empty field skips the split and gives the list no items, which clears the previous category's
// routes.
void LogWin::showCategory(const rt::Value& demand) {
  textip_->setText(rt::toText(demand["Classification_Ex"]));
  rt::ValueList routes;
  const std::string avenues = rt::toText(demand["Avenue"]);
  if (!avenues.empty()) {
    for (const auto& id : rt::text::split(avenues, ",")) routes.emplace_back(rt::toInt(rt::Value(id)));
  }
  // Both arrows share this flag: on a web build 5 routes leave them hidden and 6 show them.
  const bool paged = isWebBuild() && routes.size() > kRoutesInView;
  leftPage_->setVisible(paged);
  rightPage_->setVisible(paged);
  list_->setData(rt::Value(std::move(routes)));
}

// Cells are reused, so whatever a route sets here, such as tip, picture and click handler, has to
// be undone before the next route is applied. An id without a row in the sheet goes to emptyCell
// instead.
void LogWin::fillCell(const rt::Ref<ListPanelItem>& item) {
  const auto cell = item->ui().as<Graph>();
  if (!cell) return;
  const rt::Value route = XMLHelper::findData(kAvenueSheet, item->getData());
  const auto icon = cell->getChildByName("iconImage").as<Graph>();
  const auto words = cell->getChildByName("wordText").as<TextField>();
  // A cell comes back from the pool as another route left it.
  if (!route) return emptyCell(cell, icon, words);
  if (icon) icon->setMouseEnabled(false);
  if (words) words->setHtmlText(rt::toText(route["Avenue_Ex"]));
  unregisterTip(cell);
  if (icon) {
    icon->removeChildren();
    DisplayHelper::setPreLoad(PreloadVO::createVO(
        icon, ConfigVO::getLogBookIco_2_Path() + rt::toText(route["Avenue_Pic"]), PreloadVO::kImage));
  }
  // The cell is first put into its closed state, and the open branch below reverses that. Taking
  // the handler off first also keeps a refilled open cell from depending on whether it was open
  // before.
  cell->off(rt::Click, {this, &LogWin::onRoute});
  cell->setMouseChildren(true);
  rt::tween(cell, kGreyTime, {.saturation = 0});
  const int condition = rt::toInt(route["Avenue_Condition"]);
  if (isOpen(condition)) {
    rt::tween(cell, kGreyTime, {.saturation = 1});
    cell->setData(route);
    cell->on(rt::Click, {this, &LogWin::onRoute});
    registerTip(cell, rt::toText(route["UnTips_Msg"]));
  } else if (condition >= 0) {
    // Only routes closed by a feature flag explain themselves with a tip. A route with condition
    // -1, seen by a character in a guild, matches neither branch and stays grey with no tip and no
    // click handler.
    cell->setMouseChildren(false);
    registerTip(cell, rt::toText(route["Tips_Msg"]));
  }
}

void LogWin::emptyCell(const rt::Ref<Graph>& cell, const rt::Ref<Graph>& icon, const rt::Ref<TextField>& words) {
  unregisterTip(cell);
  cell->off(rt::Click, {this, &LogWin::onRoute});
  cell->setData({});
  if (icon) icon->removeChildren();
  if (words) words->setText("");
}

// Uses currentTarget, the cell holding the listener, because the click may land on one of its
// children. The row read here is the one fillCell stored when it opened the route.
void LogWin::onRoute(rt::PointerEvent& event) {
  const auto cell = event.currentTarget().as<Graph>();
  if (!cell) return;
  task::SearchPathEvent routing(task::SearchPathEvent::SEARCH_PATH_EVENT, rt::toText(cell->data()["Routing_ID"]));
  EventHelper::getInstance()->dispatch(routing);
  hide();
}

void LogWin::onClose() { hide(); }

void LogWin::onPage(rt::PointerEvent& event) {
  // A page is the list's width and one gap.
  event.currentTarget() == rightPage_ ? list_->upPage() : list_->nextPage();
}

// The window stays visible and stacked during the half-second fade; gone finishes the close when
// the tween completes.
void LogWin::hide() {
  rt::tween(this, std::chrono::milliseconds(500), {.alpha = 0}, {.onComplete = {this, &LogWin::gone}});
}

void LogWin::gone() {
  setVisible(false);
  UILayoutManager::getInstance()->removeItem(UILayoutKey::LOG_KEY);
}

}  // namespace kesra::log
