#include "modules/consumerank/view/ConsumeRankWin.h"

#include <algorithm>
#include <cmath>

#include "data/model/ClientConfigVO.h"
#include "data/model/ServerClock.h"
#include "data/model/reward/ReadBonusToString.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/ConfigVO.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "modules/consumerank/model/ConsumeRankProxy.h"
#include "modules/consumerank/view/ConsumeRankEvent.h"
#include "res/preload/PreloadVO.h"
#include "runtime/core/Text.h"
#include "runtime/display/InputEvents.h"
#include "runtime/text/Markup.h"
#include "ui/list/ListPanel.h"
#include "ui/list/RankRowCell.h"
#include "ui/tips/AddTipsHelp.h"
#include "ui/utils/CountDownHelp.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/win/UILayoutKey.h"
#include "ui/win/UILayoutManager.h"
#include "world/tips/OtherTipHelper.h"

namespace kesra::consumerank {
namespace {

constexpr std::uint32_t kValueColour = 0xFFF799;
constexpr int kTouchRows = 7, kWebRows = 6;
constexpr double kOverlap = 3;
/// The list rests at its scroll bar's first value, one pixel into its rows.
constexpr double kRestOffset = 1;
constexpr double kHourMs = 3'600'000;
constexpr int kLastDay = -1;
/// Partners whose showcase has a tip panel of its own.
constexpr std::pair<int, const char*> kPartnerTips[] = {
    {3008, "RokanTip"}, {3028, "DuDuTip"}, {3015, "WeiDeTip"}, {3007, "MokaiTip"}};
/// An item id of no more than this many characters names a partner.
constexpr int kPartnerIdLength = 4;
/// The showcase slot's usual side, for which its 64 px portrait is drawn.
constexpr double kSlotSize = 96;

bool runs(int activity) {
  const double now = serverNow();
  return role()->activityStartTime(activity) <= now && now < role()->activityEndTime(activity);
}

std::string coloured(std::uint32_t colour, std::string_view text) {
  return rt::inColor(colour, rt::escapeMarkup(text));
}

}  // namespace

int ConsumeRankWin::rewardDay(int activityID, double timeLeft, double start, double end) {
  if (activityID == 170 || activityID == 212) return kLastDay;
  if (activityID == 219) return AwardHelper::backCurrentDay(start, end);
  const double hours = std::trunc(timeLeft / kHourMs);
  if (hours >= 144) return 1;
  if (hours >= 24) return 2 + static_cast<int>((143 - hours) / 24);
  return kLastDay;
}

void ConsumeRankWin::init() {
  BaseWin::init();
  setMode(true);
  // The window is centred by its size as built, before the list and the tips come in.
  builtSize_ = rt::Rect{0, 0, width(), height()};
  UILayoutManager::getInstance()->addItem(this, UILayoutKey::CONSUME_RANK_KEY, builtSize_);
  setVisible(false);
  for (const auto& [partner, key] : kPartnerTips) widget(key)->setVisible(false);
  tab_ = widget<ToggleButton>("left.ALLleftbtn.leftbtn");
  tab_->on(rt::Click, {this, [this] {
                         tab_->select();
                         askRanking();
                       }});
  widget("close")->on(rt::Click, {this, &ConsumeRankWin::closeModel});
  const auto row = widget("right.neirong.Txt");
  row->setVisible(false);
  const bool web = isWebBuild();
  // Rows overlap by 3 px, so the view of n rows is n pitches high and the last row's 3 px below them.
  const double pitch = row->height() - kOverlap;
  list_ = rt::make<ListPanel>(row, ListPanelOptions{.onItemInitCall = {this, &ConsumeRankWin::fillRow},
                                                    .w = row->width() + (web ? 24 : 0),
                                                    .h = pitch * (web ? kWebRows : kTouchRows) + kOverlap,
                                                    .xgap = 0,
                                                    .ygap = -kOverlap,
                                                    .xNum = 1});
  list_->setScrollBarType(web ? 0 : 1);
  list_->on(ListPanel::SHOW, {this, &ConsumeRankWin::leaveOutRims});
  list_->setPosition(row->position());
  row->parent()->addChild(list_);
  countDown_ = rt::make<CountDownHelp>();
  if (func_) func_({});
}

void ConsumeRankWin::showModel(int variant) {
  if (visible()) return;
  currentActivityID = 0;
  for (const int activity : kVariantActivities.at(static_cast<std::size_t>(variant))) {
    if (runs(activity)) {
      currentActivityID = activity;
      break;
    }
  }
  if (currentActivityID == 0) return;
  const rt::Value config = XMLHelper::findData("Activity_RankingListConfig", currentActivityID);
  widget<TextField>("right.textPage1")->setHtmlText(rt::inColor(kValueColour, rt::toText(config["OpenDesc"])));
  askRanking();
  fillShowcase();
  tab_->select();
}

void ConsumeRankWin::askRanking() {
  setMouseChildren(false);
  dispatch(ConsumeRankEvent(ConsumeRankEvent::kAskRanking, currentActivityID));
}

void ConsumeRankWin::fillShowcase() {
  const auto frames = widgets<rt::Container>("right.kuang");
  for (const auto& frame : frames) {
    frame->getChildByName("kuangBlank")->setVisible(false);
    frame->getChildByName("PlayName")->setVisible(false);
  }
  XMLHelper::Rows first = XMLHelper::getDataByExactKey("Activity_RechargeCharts", {"ActivityID", "ActivityDay"},
                                                       {currentActivityID, kLastDay});
  XMLHelper::sortRows(first, "Rank");
  if (first.empty()) return;
  for (const std::string& entry : rt::text::split(rt::toText(first.front()["Bonus"]), ";")) {
    const auto halves = rt::text::split(entry, ":");
    if (halves.size() < 2 || rt::toInt(halves[0]) != 8) continue;
    const auto values = rt::text::split(halves[1], ",");
    if (values.empty() || rt::text::length(values[0]) > kPartnerIdLength) continue;
    const int partnerID = rt::toInt(values[0]);
    const int quality = values.size() > 1 ? rt::toInt(values[1]) : 0;
    const auto free = std::ranges::find(slots_, 0, &Slot::partnerID);
    if (free == slots_.end() || static_cast<std::size_t>(free - slots_.begin()) >= frames.size()) continue;
    const auto& frame = frames[static_cast<std::size_t>(free - slots_.begin())];
    const auto partner = XMLHelper::findRow<PartnerTempVO>(partnerID);
    const auto name = frame->getChildByName("PlayName").cast<TextField>();
    name->setHtmlText(coloured(XMLHelper::getColorByQualityByPartner(quality), partner ? partner->Partner_Name : ""));
    name->setVisible(true);
    const auto icon = frame->getChildByName("kuangBlank").cast<Graph>();
    icon->setVisible(true);
    // The portrait grows with a slot drawn larger than its usual 96, as on the large screen, and keeps its size in
    // a smaller one.
    if (const auto slot = frame->getChildByName("frame")) icon->setScale(std::max(1.0, slot->width() / kSlotSize));
    DisplayHelper::clearGraph(icon);
    DisplayHelper::setPreLoad(PreloadVO::createVO(
        icon, ConfigVO::getIcon64Path() + (partner ? partner->Partner_Icon64 : ""), PreloadVO::kImage));
    free->partnerID = partnerID;
    for (const auto& [tipped, key] : kPartnerTips) {
      if (tipped != partnerID) continue;
      free->tip = rt::make<OtherTipHelper>();
      free->tip->addTip(frame.as<Graph>(), widget<Graph>(key));
    }
  }
}

void ConsumeRankWin::updataRank(const rt::Ref<Msg20153>& reply) {
  std::vector<rt::Ref<RankRow>> rows = reply->playArr;
  std::ranges::stable_sort(rows, {}, &RankRow::rank);
  if (!visible()) {
    showTime();
    setVisible(true);
    fadeIn();
    UILayoutManager::getInstance()->addItem(this, UILayoutKey::CONSUME_RANK_KEY, builtSize_);
  }
  const int activity = currentActivityID;
  rewards_ = XMLHelper::getDataByExactKey(
      "Activity_RechargeCharts", {"ActivityID", "ActivityDay"},
      {activity,
       rewardDay(activity, activityTimeNum, role()->activityStartTime(activity), role()->activityEndTime(activity))});
  XMLHelper::sortRows(rewards_, "Rank");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i]->bonus = i < rewards_.size() ? rt::toText(rewards_[i]["Bonus"]) : "";
  }
  list_->setData(rows);
  setMouseChildren(true);
}

void ConsumeRankWin::showTime() {
  const auto text = widget<TextField>("left.timeCount");
  const double now = serverNow();
  const double start = role()->activityStartTime(currentActivityID), end = role()->activityEndTime(currentActivityID);
  if (start > now) return text->setText("活动未开始");
  if (!(end > now)) return text->setText("活动已结束");
  activityTimeNum = end - now;
  countDown_->countDownStartFun(text, activityTimeNum, {}, {}, true);
}

// The view ends on the last whole row, whose lower rim the next row's upper rim overlaps: a row of which no more than
// that rim shows, and the pixel the list rests into its rows, is left out, so that no sliver of it lies along the
// view's edge.
void ConsumeRankWin::leaveOutRims() {
  const double top = list_->updateScrollValue(), bottom = top + list_->height();
  for (const auto& cell : list_->getCurrentShowItem()) {
    const double start = cell->y(), end = start + cell->layoutSize().height;
    cell->setVisible(std::min(end, bottom) - std::max(start, top) > kOverlap + kRestOffset);
  }
}

void ConsumeRankWin::fillRow(const rt::Ref<ListPanelItem>& cell) {
  const auto row = cell->getData().as<RankRow>();
  if (!row) return;
  showRankRowHead(cell, *row);
  cell->part<TextField>("ParnterName")->setHtmlText(coloured(kValueColour, rt::toText(row->valueNum)));
  const auto box = cell->part<Graph>("box");
  box->setButtonMode(true);
  AddTipsHelp::getInstance()->addTips(box, {ReadBonusToString::read(row->bonus)});
}

void ConsumeRankWin::closeModel() {
  if (visible()) setVisible(false);
}

void ConsumeRankWin::setVisible(bool visible) {
  // However the window goes, by its button, by "hide", by the window stack or by the back key, it closes the same way.
  if (!visible && this->visible() && dic) onFocusLost();
  BaseWin::setVisible(visible);
  if (!visible && dic) UILayoutManager::getInstance()->removeItem(UILayoutKey::CONSUME_RANK_KEY);
}

void ConsumeRankWin::onFocusLost() {
  currentActivityID = 0;
  for (Slot& slot : slots_) {
    if (slot.tip) slot.tip->removeTips();
    slot = {};
  }
}

}  // namespace kesra::consumerank
