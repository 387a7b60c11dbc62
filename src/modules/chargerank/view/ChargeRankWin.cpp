/*
 * Builds and runs a ranking's window: the list of ranks, the list of tiers, the time left, a
 * figure and the refresh and claim buttons. The configuration tables give the tiers and bonuses,
 * while the ranks and the claim button's release come from the mediator through updateFromBack.
 * Presses go back to it through dealFunction_. The time left, set by backActivityTime and lowered
 * by a timer, also decides which day's bonuses the rank rows show. A ranking with a stack key
 * stands in the window stack, and one without is centred alone.
 */
#include "modules/chargerank/view/ChargeRankWin.h"

#include <cmath>

#include <fmt/format.h>

#include "data/model/ClientConfigVO.h"
#include "data/model/ServerClock.h"
#include "data/model/reward/ReadBonusToString.h"
#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "modules/chargerank/model/ChargeRanking.h"
#include "runtime/core/Text.h"
#include "runtime/core/Timer.h"
#include "runtime/display/InputEvents.h"
#include "runtime/text/Markup.h"
#include "ui/list/ListPanel.h"
#include "ui/tips/TipsHelper.h"
#include "ui/utils/DataHelper.h"
#include "ui/utils/ScreenClass.h"
#include "ui/win/UILayoutManager.h"
#include "world/scene/actor/BaseRole.h"

namespace kesra::chargerank {
namespace {

constexpr char kRoot[] = "chargeRank_rec.";
constexpr auto kTick = std::chrono::milliseconds(1000);
constexpr double kHourMs = 3'600'000;

std::string inRoot(std::string_view path) { return kRoot + std::string(path); }

rt::Ref<rt::Node> partOf(const rt::Ref<ListPanelItem>& cell, std::string_view name) { return cell->part(name); }

// List cells are filled again with other rows, so the old tip is taken off before the new one is
// put on.
void setTip(const rt::Ref<rt::Node>& widget, std::string_view bonus) {
  TipsHelper::removeTips(widget);
  TipsHelper::addTips(widget);
  TipsHelper::setTips(widget, {ReadBonusToString::read(bonus)});
}

}  // namespace

ChargeRankWin::ChargeRankWin(const ChargeRanking& kind) : BaseWin(kind.layout), kind_(kind) {}

ChargeRankTwoWin::ChargeRankTwoWin() : ChargeRankWin(kSecondRanking) {}

double ChargeRankWin::scale() { return isLargeScreen() ? 2 : 1; }

// Counts the days from the time left, in whole hours: 49 hours give 0, 48 and a half are cut to 48
// and give 1, and 24 and a half give 2. An ended activity, at -1, stays on the last day.
int ChargeRankWin::dayIndex(double timeLeft) {
  const double hours = std::trunc(timeLeft / kHourMs);
  return hours > 48 ? 0 : hours > 24 ? 1 : 2;
}

void ChargeRankWin::init() {
  BaseWin::init();
  setMode(true);
  if (kind_.stackKey.empty()) {
    UILayoutManager::centerOneWin(this);
  } else {
    // Kept for showModel, which enters the window in the stack again with the same size.
    size_ = {0, 0, contentWidth(), contentHeight()};
    UILayoutManager::getInstance()->addItem(this, kind_.stackKey, size_);
  }
  widget(inRoot("leftbeyond_rec.getRbonus"))->setVisible(false);
  widget(inRoot("leftbotom_rec.arrow"))->setVisible(false);
  widget(inRoot("right_rec.arrow"))->setVisible(false);
  tip_ = widget<Graph>("advaTip");
  tip_->setVisible(false);
  tip_->setMouseEnabled(false);
  claim_ = widget<Button>(inRoot("right_rec.getbonus"));
  // Stays off until a tier list with something to claim comes in.
  claim_->setDisabled(true);
  claim_->setMouseEnabled(false);
  refresh_ = widget<Button>(inRoot("leftbotom_rec.refresh"));
  time_ = widget<TextField>(inRoot("right_rec.time"));
  const auto rankRows = widgets(inRoot("leftbotom_rec.ranklist"));
  const auto tierRows = widgets(inRoot("right_rec.chargelist"));
  // The layout's first row is the pattern for the list, and the others only hold places. makeList
  // hides the first itself.
  for (std::size_t i = 1; i < rankRows.size(); ++i) rankRows[i]->setVisible(false);
  for (std::size_t i = 1; i < tierRows.size(); ++i) tierRows[i]->setVisible(false);
  ranks_ = makeList(rankRows.at(0), true);
  tiers_ = makeList(tierRows.at(0), false);
  backActivityTime();
  if (func_) func_({});

  rankObj = XMLHelper::getDataByExactKey("Activity_RechargeCharts", {"ActivityID"}, {kind_.rankingID});
  // fillRankRow finds a bonus by its position, day after day and rank after rank, so the rows must
  // stand in id order.
  XMLHelper::sortRows(rankObj, "id");
  rankArr = XMLHelper::getDataByExactKey("Activity_ActivityInfo", {"Group_Id"}, {kind_.tierGroup});
  // The order matters here too: fillTierRow takes the last row for the open-ended top tier.
  XMLHelper::sortRows(rankArr, "id");
  uTime = rt::toInt(XMLHelper::findData("Activity_RechargeChartsConfig", 1)["RenewCD"]);
  tiers_->setData(rt::Value(rt::ValueList(rankArr.begin(), rankArr.end())));
  if (!rankObj.empty()) {
    // The figure comes from the bonus of the row with the highest id: "2:305,1;1:50" is cut to
    // "2:305,1", then to "305,1", and gives 305. Without rows partID keeps the value it had.
    const auto first = rt::text::split(rt::toText(rankObj.back()["Bonus"]), ";");
    const auto halves = rt::text::split(first.empty() ? "" : first.front(), ":");
    partID = rt::toInt(rt::text::split(halves.size() > 1 ? halves[1] : "", ",").front());
  }
  countDown_ = rt::make<rt::Timer>(kTick, rt::Callback<>{this, &ChargeRankWin::onTick});
  const auto figure = rt::make<BaseRole>(partID);
  widget<rt::Container>(inRoot("leftbeyond_rec.roleAnimation"))->addChild(figure);
  figure->on(rt::Move, {this, &ChargeRankWin::onFigureMove});
  figure->on(rt::RollOut, {this, &ChargeRankWin::onFigureOut});

  widget(inRoot("close"))->on(rt::Click, {this, &ChargeRankWin::closeModel});
  widget(inRoot("leftbotom_rec.charge"))->on(rt::Click, {this, [] {
                                                           DataHelper::getInstance()->enterPaymentToAccount();
                                                         }});
  refresh_->on(rt::Click, {this, [this] {
                             if (dealFunction_) dealFunction_(kRefresh);
                             refresh_->setDisabled(true);
                             refresh_->setMouseEnabled(false);
                             // The wait is in milliseconds; a negative one from the table counts
                             // as none.
                             rt::after(std::chrono::milliseconds(std::max(0, uTime)),
                                       {this, [this] {
                                          refresh_->setDisabled(false);
                                          refresh_->setMouseEnabled(true);
                                        }});
                           }});
  claim_->on(rt::Click, {this, [this] {
                           // Switched off before the claim goes out, so that a second press cannot
                           // send the same tier again before the reply.
                           claim_->setDisabled(true);
                           claim_->setMouseEnabled(false);
                           if (dealFunction_) dealFunction_(kClaim);
                         }});
  countDown_->start();
}

// Puts a scrolling list of one column in the place of a layout row. The web build has fixed sizes;
// elsewhere four rows show. With a row 40 high at scale 2, the ranks get 160 + 24 = 184 and the
// tiers 160 - 20 = 140.
rt::Ref<ListPanel> ChargeRankWin::makeList(const rt::Ref<rt::Node>& row, bool ranking) {
  const bool web = isWebBuild();
  const double k = scale();
  ListPanelOptions options{
      .onItemInitCall = {this, ranking ? &ChargeRankWin::fillRankRow : &ChargeRankWin::fillTierRow}, .xNum = 1};
  if (web) {
    options.w = (ranking ? 630 : 188) * k;
    options.h = (ranking ? 197 : 326) * k;
    options.xgap = 0;
    options.ygap = (ranking ? 1 : 0) * k;
  } else {
    options.w = row->width();
    options.h = row->height() * 4 + (ranking ? 12 : -10) * k;
    options.xgap = 0;
    options.ygap = (ranking ? 3 : -2) * k;
  }
  const auto list = rt::make<ListPanel>(row, options);
  list->setScrollBarType(web ? 0 : 1);
  list->setPosition(row->x() + (web || ranking ? 0 : -3 * k), row->y() + (web ? 0 : k));
  // The position above is in the coordinates of the row's parent, so the list must go into that
  // same parent.
  row->parent()->addChild(list);
  row->setVisible(false);
  return list;
}

void ChargeRankWin::backActivityTime() {
  const double now = serverNow(), start = kind_.start(), end = kind_.end();
  if (start > now) {
    // The time left is not touched before the start.
    time_->setText("活动未开始");
  } else if (!(end > now)) {
    activityTimeNum = -1;
  } else {
    activityTimeNum = end - now;
  }
}

void ChargeRankWin::onTick() {
  // Counts by ticks without asking the clock. From 1500 it goes to 500 and then to -500, where it
  // stops and showTime writes zeros.
  if (activityTimeNum > 0) activityTimeNum -= 1000;
  showTime();
}

void ChargeRankWin::showTime() {
  if (activityTimeNum < 0) return time_->setText("00  时  00  分  00  秒");
  // Hours are not wrapped into days: 93,784,000 ms are 93,784 seconds and show as 26, 03 and 04.
  const auto seconds = static_cast<std::int64_t>(activityTimeNum / 1000);
  time_->setText(fmt::format("{:02}  时{:02}  分{:02}  秒", seconds / 3600, seconds / 60 % 60, seconds % 60));
}

void ChargeRankWin::fillRankRow(const rt::Ref<ListPanelItem>& cell) {
  const auto row = cell->getData().as<RankRow>();
  if (!row) return;
  // The field reads markup, so the name is escaped to keep a "<" in it from being taken for a tag.
  partOf(cell, "name")
      .cast<TextField>()
      ->setHtmlText(rt::inColor(XMLHelper::getColorByQualityByPartner(row->quality), rt::escapeMarkup(row->name)));
  partOf(cell, "count").cast<TextField>()->setText(rt::toText(row->valueNum * 10));
  // Ranks start at 1. With 30 hours left the day is 1, so rank 3 reads row kPlacesADay + 2. A
  // place beyond the table gets an empty tip.
  const std::size_t index = static_cast<std::size_t>(dayIndex(activityTimeNum) * kPlacesADay + row->rank - 1);
  setTip(partOf(cell, "box"), index < rankObj.size() ? rt::toText(rankObj[index]["Bonus"]) : "");
  const auto ones = partOf(cell, "rankNumber1").cast<StateImage>();
  const auto tens = partOf(cell, "rankNumber2").cast<StateImage>();
  tens->setVisible(row->rank >= 10);
  // The digits are two images: rank 7 shows 7 alone, and rank 20 shows 2 and 0.
  ones->selectState(row->rank < 10 ? row->rank : row->rank % 10);
  if (row->rank >= 10) tens->selectState(row->rank / 10);
}

// Takes the amounts after the colon: "1:100,500" reads as 100~500, or as 100 and above in the last
// tier. The last tier is known by its Condition text, so an equal text in another row would read
// the same way. Missing parts become empty.
void ChargeRankWin::fillTierRow(const rt::Ref<ListPanelItem>& cell) {
  const rt::Value& row = cell->getData();
  const std::string condition = rt::toText(row["Condition"]);
  const auto halves = rt::text::split(condition, ":");
  const auto amounts = rt::text::split(halves.size() > 1 ? halves[1] : "", ",");
  const std::string low = amounts.empty() ? "" : amounts[0], high = amounts.size() > 1 ? amounts[1] : "";
  const bool last = !rankArr.empty() && rt::toText(rankArr.back()["Condition"]) == condition;
  partOf(cell, "name2").cast<TextField>()->setText(last ? low + "金币以上" : low + "~" + high + "金币");
  setTip(partOf(cell, "bonusbox"), rt::toText(row["Bonus"]));
}

void ChargeRankWin::updateFromBack(int kind, const rt::Value& values) {
  if (kind == 1) {
    ranks_->setData(values);
    // New ranks start from the top, wherever the list was scrolled to.
    ranks_->topPage();
  } else if (kind == 2 && rt::toInt(values[0]) == 1) {
    claim_->setDisabled(false);
    claim_->setMouseEnabled(true);
  }
}

void ChargeRankWin::showModel() {
  // A stacked window that already shows is not entered a second time.
  if (!kind_.stackKey.empty() && visible()) return;
  setVisible(true);
  if (kind_.stackKey.empty()) backActivityTime();
  fadeIn();
  if (!kind_.stackKey.empty()) UILayoutManager::getInstance()->addItem(this, kind_.stackKey, size_);
}

// Only hides the window: its lists and its timer stay, and showModel brings it back without a new
// layout.
void ChargeRankWin::closeModel() {
  setVisible(false);
  if (!kind_.stackKey.empty()) UILayoutManager::getInstance()->removeItem(kind_.stackKey);
}

void ChargeRankWin::setVisible(bool visible) {
  // Read before the base class changes the visibility, since afterwards a window that appears
  // could not be told from one that already showed.
  const bool appearing = visible && !this->visible();
  BaseWin::setVisible(visible);
  if (appearing && !kind_.stackKey.empty() && dic) fadeIn();
}

void ChargeRankWin::onFigureMove() {
  tip_->setVisible(true);
  // The same 20 px from the pointer on every screen: the pointer does not grow with the window.
  if (const auto parent = tip_->parent()) tip_->setPosition(parent->mouseX() + 20, parent->mouseY() - 20);
}

void ChargeRankWin::onFigureOut() { tip_->setVisible(false); }

void ChargeRankWin::dispose() {
  // The window may be disposed of before init has made the timer. A running one is stopped first,
  // so that no tick writes to a window that is gone.
  if (countDown_) countDown_->stop();
  countDown_ = nullptr;
  BaseWin::dispose();
}

}  // namespace kesra::chargerank
