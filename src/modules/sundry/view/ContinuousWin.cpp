/*
 * Shows a daily activity as a row of cells and claims the reward of the day that is due. Each
 * opening asks the server for the list; onList sorts and filters it and settles the state of each
 * day, and drawDay paints the cells and notes their ids. A click goes through onClick to claim,
 * which locks the window until onClaimed answers, and a successful claim asks for the list again.
 * activityId and dayIds_ carry what was drawn over to the clicks, so both are reset before a new
 * list is painted.
 */
#include "modules/sundry/view/ContinuousWin.h"

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "data/model/activity/ActivityMessages.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "mdata/Core.h"
#include "mdata/message/MessageVO10150.h"
#include "modules/sundry/model/SundryMessages.h"
#include "modules/sundry/view/SundryWidgets.h"
#include "runtime/core/Text.h"
#include "runtime/display/InputEvents.h"
#include "ui/utils/InfoText.h"
#include "ui/win/WinInstance.h"

namespace kesra::sundry {
namespace {

constexpr int kDayRewardSlots = 4;
constexpr int kDayItemReward = 8;

/// The goods and the count of each part of a reward string.
std::vector<std::pair<rt::Ref<GoodDataVO>, int>> rewardsOf(std::string_view bonus) {
  std::vector<std::pair<rt::Ref<GoodDataVO>, int>> rewards;
  for (const std::string& part : rt::text::split(bonus, ";")) {
    const auto halves = rt::text::split(part, ":");
    // A part without a colon names no reward and is dropped.
    if (halves.size() < 2) continue;
    const int type = rt::toInt(halves[0]);
    const auto values = rt::text::split(halves[1], ",");
    // For kind 8 the first value is the goods id and the last the count; for other kinds the kind
    // itself serves as the goods id and the whole right half is the count. "8:1201,0,3;5:200"
    // gives goods 1201 with count 3 and goods 5 with count 200.
    const int goods = type == kDayItemReward ? rt::toInt(values.front()) : type;
    rewards.emplace_back(GoodsVO::idTransformationGoods(goods),
                         rt::toInt(type == kDayItemReward ? values.back() : halves[1]));
  }
  return rewards;
}

}  // namespace

void ContinuousWin::initSkin() {
  const auto layout = skin();
  layout->setMode(true);
  const auto engine = FZObj::getInstance();
  // Centres the layout: one 600 wide on a stage 1000 wide starts at 200.
  layout->setWinPos(
      {(engine->stageWidth - layout->contentWidth()) / 2, (engine->stageHeight - layout->contentHeight()) / 2});
  layout->widget("close")->on(rt::Click, {this, [this] { closeWin(); }});
  days_ = layout->widgets<rt::Container>("oneReward");
  layout->on(rt::Click, {this, &ContinuousWin::onClick});
  Core::msg().addListener(MessageVO20151::kId, {this, &ContinuousWin::onClaimed});
}

void ContinuousWin::onOpened() { refresh(); }

void ContinuousWin::refresh() {
  const auto request = rt::make<MessageVO10150>();
  request->characterId = role()->roleID();
  request->groudId = 0;
  request->toDataStream();
  Core::msg().sendAndListener(request, MessageVO20150::kId, {this, &ContinuousWin::onList});
}

void ContinuousWin::onList(const rt::Ref<MessageVO>& received) {
  MessageVO20150 reply;
  wire::read(wire::body(received), reply);
  // A refused or empty reply leaves the cells as they were last drawn.
  if (reply.result != 0 || !reply.activityGroupVO) return;
  auto records = reply.activityGroupVO->activityDataList;
  // Cells are filled by position and the loop below takes earlier records for earlier days, so the
  // order by id has to come first.
  std::ranges::stable_sort(records, {}, &ActivityDataVO::activityId);
  std::vector<std::pair<rt::Ref<ActivityDataVO>, rt::Value>> days;
  std::vector<int> states;
  for (const auto& record : records) {
    const rt::Value row = XMLHelper::findData("Activity_ActivityInfo", record->activityId);
    if (row.isNone() || rt::toInt(row["Activity_Type"]) != kDayActivityType) continue;
    days.emplace_back(record, row);
    states.push_back(record->activityType);
    // A day reached marks every day before it claimed.
    if (record->activityType == 1 || record->activityType == 2) {
      // States read as 0, 1, 0 end as 2, 1, 0. At most one day is left at 1, which is why a single
      // activityId is enough.
      for (std::size_t i = 0; i + 1 < states.size(); ++i) states[i] = 2;
    }
  }
  // drawDay sets activityId when it meets the claimable day, so it is cleared before the loop.
  // Cells without a day keep -1 in dayIds_, which claim refuses.
  activityId = -1;
  dayIds_.assign(days_.size(), -1);
  for (std::size_t i = 0; i < days_.size(); ++i) {
    days_[i]->setVisible(i < days.size());
    if (i < days.size()) drawDay(i, days[i].second, states[i], days[i].first->activityId);
  }
  skin()->widget("ReceivedBtn1")->setVisible(activityId != -1);
}

void ContinuousWin::drawDay(std::size_t index, const rt::Value& row, int state, double id) {
  const auto& cell = days_[index];
  const auto button = partOf(cell, "ReceivedBtn").cast<Button>();
  const auto days = partOf(cell, "days").cast<StateImage>();
  // Saved before the first setText below replaces it. Later redraws put it back, since a day that
  // was not yet due may have become claimable.
  if (buttonCaption_.empty()) buttonCaption_ = button->text();
  button->setVisible(true);
  button->setText(buttonCaption_);
  enable(button, true);
  partOf(cell, "already")->setVisible(false);
  if (state == 0) {
    button->setText("即将领取");
    enable(button, false);
    days->selectState(1);
  } else if (state == 1) {
    days->selectState(2);
    activityId = id;
  } else {
    button->setVisible(false);
    partOf(cell, "already")->setVisible(true);
    days->selectState(1);
  }
  const auto rewards = rewardsOf(rt::toText(row["Bonus"]));
  for (int slot = 0; slot < kDayRewardSlots; ++slot) {
    const auto holder = partOf(cell, "recItem_rec_" + std::to_string(slot));
    const auto icon = partOf(holder, "iconItem");
    // Cells are reused from list to list, so the former icon is cleared even in a slot that ends
    // up hidden.
    showIcon(icon, nullptr);
    holder->setVisible(slot < std::ssize(rewards));
    if (slot >= std::ssize(rewards)) continue;
    const auto& [goods, count] = rewards[static_cast<std::size_t>(slot)];
    if (goods) goods->maxNum = count;
    showIcon(icon, goods);
    partOf(holder, "playername").cast<TextField>()->setText("x " + std::to_string(count));
  }
  partOf(cell, "numberFH").cast<StateImage>()->selectState(static_cast<int>(index) + 1);
  dayIds_[index] = id;
  // On touch builds the day's own button is hidden whatever the state, and the claim goes through
  // ReceivedBtn1.
  if (isTouchBuild()) button->setVisible(false);
}

void ContinuousWin::onClick(rt::Event& event) {
  const auto target = event.target().as<rt::Node>();
  if (!target) return;
  // One listener serves the whole window, and the target may be a child of the button, so its
  // parent is compared as well.
  if (target == skin()->widget("ReceivedBtn1") || target->parent() == skin()->widget("ReceivedBtn1")) {
    if (activityId != -1) claim(activityId);
    return;
  }
  for (std::size_t i = 0; i < days_.size(); ++i) {
    const auto button = partOf(days_[i], "ReceivedBtn");
    if (target == button || target->parent() == button) return claim(dayIds_[i]);
  }
}

void ContinuousWin::claim(double id) {
  if (id < 0) return;
  // Keeps the player from claiming again before the answer; onClaimed lifts the lock.
  setMouseChildren(false);
  claiming_ = true;
  const auto request = rt::make<MessageVO10151>();
  request->activityId = id;
  request->characterId = role()->roleID();
  request->toDataStream();
  Core::msg().send(request);
}

void ContinuousWin::onClaimed(const rt::Ref<MessageVO>& received) {
  // Other windows claim with the same message.
  if (!std::exchange(claiming_, false)) return;
  // Unlocked before the result is looked at, so that a refused claim gives the window back too.
  setMouseChildren(true);
  MessageVO20151 reply;
  wire::read(wire::body(received), reply);
  if (const std::string text = resultText(MessageVO20151::resultList, reply.result); !text.empty()) {
    DisplayHelper::showInfoTxt(text);
  }
  if (reply.result != 0) return;
  BonusResult::showBonusRtips(reply.bonusResultList);
  // The cells are not altered here; the claimed day changes its look when the new list arrives.
  refresh();
}

}  // namespace kesra::sundry
