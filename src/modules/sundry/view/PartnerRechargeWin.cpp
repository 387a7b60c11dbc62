/*
 * Shows one partner activity, chosen by kind_, and lets the player claim its reward. initSkin runs
 * the one-time set-up, including the rewards parsed from the activity sheet, and creates the
 * countdown that onOpened later starts. The claim button follows the server: onOpened disables it,
 * askState sends a request and onState enables it again if the reply permits. A click goes through
 * onClaim, which checks the partner limit before sending, and onClaimed shows the bonus and locks
 * the button.
 */
#include "modules/sundry/view/PartnerRechargeWin.h"

#include <fmt/format.h>

#include "data/model/ServerClock.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/text/TextField.h"
#include "mdata/Core.h"
#include "modules/sundry/model/SundryMessages.h"
#include "modules/sundry/view/SundryWidgets.h"
#include "res/preload/PreloadVO.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Text.h"
#include "runtime/display/InputEvents.h"
#include "ui/utils/CountDownHelp.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/InfoText.h"
#include "ui/utils/ScreenClass.h"
#include "ui/win/WinInstance.h"
#include "world/scene/actor/BaseRole.h"
#include "world/tips/OtherTipHelper.h"

namespace kesra::sundry {
namespace {

// Type codes expected before the colon in the first, second and third part of the Bonus text. A
// part with another code leaves its cell without an icon.
constexpr int kPartnerReward = 14, kFavourReward = 17, kItemRewardPart = 8;

// Drops the time of day and does not pad, so the fifth of March reads 3月5日, not 03月05日.
std::string dayText(double ms) {
  const rt::LocalTime day = rt::toLocalTime(rt::Date{ms});
  return fmt::format("{}年{}月{}日", day.year, day.month, day.day);
}

}  // namespace

void PartnerRechargeWin::initSkin() {
  const auto layout = skin();
  layout->setMode(true);
  const auto engine = FZObj::getInstance();
  layout->setWinPos(
      {(engine->stageWidth - layout->contentWidth()) / 2, (engine->stageHeight - layout->contentHeight()) / 2});
  const double start = role()->rankStartTime(kind_.activityID), end = role()->rankEndTime(kind_.activityID);
  layout->widget<TextField>("HDTime")->setText(dayText(start) + "-" + dayText(end));
  fillRewards();
  layout->widget("close")->on(rt::Click, {this, [this] { closeWin(); }});
  claim_ = layout->widget<Button>("chakan");
  claim_->on(rt::Click, {this, &PartnerRechargeWin::onClaim});
  const auto figure = rt::make<BaseRole>(kind_.partnerID);
  // The figure is decoration, so neither it nor its children take mouse input.
  figure->setMouseEnabled(false);
  figure->setMouseChildren(false);
  layout->widget<rt::Container>("AnimationBlank")->addChild(figure);
  countDown_ = rt::make<CountDownHelp>();
  // A change of integralNum may alter what can be claimed, so the state is asked for again; the
  // two values themselves are ignored.
  role()->integralNum.bind({this, [this](double, double) { askState(); }});
}

// Matches the parts of Bonus to the cells by position. With a made-up row
// "14:5;17:30;8:1001,1,20", the first cell shows x1, the second x30, and the third shows item 1001
// with x20.
void PartnerRechargeWin::fillRewards() {
  const auto layout = skin();
  const auto cells = layout->widgets<rt::Container>("NeiRong");
  const rt::Value row = XMLHelper::findData("Activity_ActivityInfo", kind_.activityID);
  const auto parts = rt::text::split(rt::toText(row["Bonus"]), ";");
  // An index past the last part reads as empty text instead of out of range, and a part without a
  // colon gets an empty value.
  const auto part = [&parts](std::size_t i) {
    const auto halves = rt::text::split(i < parts.size() ? parts[i] : "", ":");
    return std::pair{rt::toInt(halves.empty() ? "" : halves[0]), halves.size() > 1 ? halves[1] : std::string()};
  };
  // The code below indexes cells 0 to 2 directly, so a layout with fewer gets no rewards at all.
  if (cells.size() < 3) return;
  const auto count = [&](std::size_t cell) { return partOf(cells[cell], "nameText").cast<TextField>(); };

  count(0)->setText("x1");
  if (part(0).first == kPartnerReward) {
    rt::Ref<Graph> holder = cells[0].as<Graph>();
    // Without a holder of its own, the icon and tip use the cell itself, which must then be a
    // Graph.
    if (kind_.ownHolder) {
      holder = rt::make<Graph>();
      cells[0]->addChild(holder);
    }
    const auto partner = XMLHelper::findRow<PartnerTempVO>(kind_.partnerID);
    const std::string path = isLargeScreen() ? ConfigVO::getItemIconPath() + std::string(kind_.largeIcon)
                                             : ConfigVO::getIcon48Path() + (partner ? partner->Partner_Icon48 : "");
    DisplayHelper::setPreLoad(
        PreloadVO::createVO(holder, path, PreloadVO::kImage, {this, &PartnerRechargeWin::onPartnerIcon}));
    const auto tip = layout->widget<Graph>("DuDuTip");
    tip->setVisible(false);
    tip_ = rt::make<OtherTipHelper>();
    tip_->addTip(holder, tip);
  }
  // The icon helper empties the graph it fills, so each icon gets a holder of its own in its cell.
  const auto iconIn = [&](std::size_t cell, const rt::Ref<GoodDataVO>& goods) {
    if (!goods) return;
    const auto holder = rt::make<Graph>();
    cells[cell]->addChild(holder);
    AddGoodsIconHelper::getInstance()->addGoodsIcon(holder, goods, {}, true, true);
  };
  // Here the type code is also the id of the item whose icon is shown; the value is just the
  // amount.
  if (const auto [type, value] = part(1); type == kFavourReward) {
    iconIn(1, GoodsVO::idTransformationGoods(kFavourReward));
    count(1)->setText("x" + value);
  }
  if (const auto [type, value] = part(2); type == kItemRewardPart) {
    const auto values = rt::text::split(value, ",");
    iconIn(2, GoodsVO::idTransformationGoods(rt::toInt(values.front())));
    count(2)->setText("x" + (values.size() > 2 ? values[2] : ""));
    // The icon holder was added after the text and would be drawn over it, so the count moves to
    // the top index.
    cells[2]->setChildIndex(count(2), cells[2]->numChildren() - 1);
  }
}

void PartnerRechargeWin::onPartnerIcon(const rt::Ref<PreloadVO>& loaded) {
  if (loaded->component) loaded->component->setMouseEnabled(false);
}

// The start is tested first, and a time exactly equal to the end already counts as ended. The
// button stays off until the reply to askState arrives, so an earlier opening's state cannot be
// used.
void PartnerRechargeWin::onOpened() {
  const auto text = skin()->widget<TextField>("DaoJiShi.HDTime");
  const double now = serverNow();
  const double start = role()->rankStartTime(kind_.activityID), end = role()->rankEndTime(kind_.activityID);
  if (start > now) {
    text->setText("活动未开始");
  } else if (end <= now) {
    text->setText("活动已结束");
  } else if (!std::exchange(counting_, true)) {
    // exchange returns the old flag, so this branch runs on the first opening within the activity.
    // With the end at 10000 and now at 4000, it counts down 6000 ms; later openings reuse the
    // running countdown's end time.
    countDown_->countDownStartFun(text, end - now, {}, {}, true);
  } else {
    countDown_->setEndTime(countDown_->getCurrentEndTime());
  }
  enable(claim_, false);
  askState();
}

void PartnerRechargeWin::askState() {
  Core::msg().sendAndListener(M10150::create(role()->roleID(), kind_.groupID), M20150::kId,
                              {this, &PartnerRechargeWin::onState});
}

// The reply covers the whole group, so entries of other activities are skipped. If none matches,
// or the result is not 0, the button keeps its present state.
void PartnerRechargeWin::onState(const rt::Ref<MessageVO>& received) {
  const M20150 reply = M20150::readData(wire::body(received));
  if (reply.result != 0 || !claim_) return;
  for (const auto& activity : reply.activityGroupVO->activityDataList) {
    if (activity->activityId != kind_.activityID) continue;
    // Types 0 and 2 turn the button off; any other value turns it on.
    enable(claim_, activity->activityType != 0 && activity->activityType != 2);
  }
}

void PartnerRechargeWin::onClaim() {
  if (claim_->disabled()) return;
  const auto rank = XMLHelper::findRow<RankConfigVO>(role()->militaryRank());
  if (!rank) return;
  // Reaching the limit is enough to refuse: with Max_Partner 5, a player holding 5 is stopped here
  // and one holding 4 may send the claim.
  if (rank->Max_Partner <= std::ssize(*role()->allGeneralArray())) {
    DisplayHelper::showInfoTxt("可携带伙伴已经达到上限");
    return;
  }
  Core::msg().sendAndListener(M10151::create(kind_.activityID), MessageVO20151::kId,
                              {this, &PartnerRechargeWin::onClaimed});
}

// A failed claim leaves the button enabled for another try, and a result code without a text is
// passed over silently.
void PartnerRechargeWin::onClaimed(const rt::Ref<MessageVO>& received) {
  MessageVO20151 reply;
  wire::read(wire::body(received), reply);
  if (reply.result != 0) {
    if (const std::string text = resultText(MessageVO20151::resultList, reply.result); !text.empty()) {
      DisplayHelper::showInfoTxt(text);
    }
    return;
  }
  BonusResult::showBonusRtips(reply.bonusResultList);
  enable(claim_, false);
}

// tip_ exists only if the first reward was a partner, hence the null checks. Both helpers are
// stopped before the base class disposes of the window.
void PartnerRechargeWin::dispose() {
  if (tip_) tip_->removeTips();
  if (countDown_) countDown_->clearAll();
  SundryWin::dispose();
}

}  // namespace kesra::sundry
