/*
 * Shows one tier of the gold draw at a time and plays it out on the reels. showTier fills in the
 * tier for the draws made, a click sends the request through draw_, startMc spins the reels, and
 * onSpun pays the prize and moves on to the next tier. The text of the "kehuode" field is working
 * data: startMc and onSpun both read the prize back from it. Drawing needs the reels, which exist
 * only after the symbol strip has loaded.
 */
#include "modules/activitygold/view/ActivityGoldWin.h"

#include <algorithm>

#include "data/model/ServerClock.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "res/preload/PreloadVO.h"
#include "runtime/core/Text.h"
#include "runtime/core/Value.h"
#include "runtime/display/InputEvents.h"
#include "ui/utils/CountDownHelp.h"
#include "ui/utils/DataHelper.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/InfoText.h"
#include "ui/win/AlertBox.h"
#include "ui/win/UILayoutKey.h"
#include "ui/win/UILayoutManager.h"
#include "world/effect/OneArmBanditEffect.h"

namespace kesra::activitygold {
namespace {

constexpr char kGoldName[] = "琥珀镇";
constexpr char kStrip[] = "images/gold/gold";
constexpr int kSymbols = 10;

/// The draw index: the last character of `Condition`.
int drawIndex(const rt::Value& row) {
  // Only the last character counts, so an index is one digit: "2:3" gives 3. An empty text gives
  // -1, which no draw counted from zero matches.
  const std::string condition = rt::toText(row["Condition"]);
  return condition.empty() ? -1 : rt::toInt(condition.substr(condition.size() - 1));
}

/// The text of a box's `Bonus` between its first and second ":".
std::string prizeOf(const rt::Value& box) {
  const auto rows = XMLHelper::getDataByExactKey("ItemSystem_BoxData", {"Box_ID"}, {box});
  if (rows.empty()) return {};
  const auto parts = rt::text::split(rt::toText(rows.front()["Bonus"]), ":");
  return parts.size() > 1 ? parts[1] : std::string();
}

}  // namespace

ActivityGoldWin::ActivityGoldWin() : BaseWin("ActivityGoldWin") {}
ActivityGoldWin::~ActivityGoldWin() = default;

std::optional<ActivityGoldWin::Tier> ActivityGoldWin::tierOf(int n, int* rowCount) {
  auto rows = XMLHelper::getDataByExactKey("ErnieBonus_ErnieBonus", {"ActivityName"}, {rt::Value(kGoldName)});
  // With the costliest row first, the dearer of two rows with the same index wins. The order has
  // no effect on the count.
  std::ranges::stable_sort(
      rows, [](const rt::Value& a, const rt::Value& b) { return rt::toNumber(a["Cost"]) > rt::toNumber(b["Cost"]); });
  if (rowCount) *rowCount = static_cast<int>(rows.size());
  for (const rt::Value& row : rows) {
    if (drawIndex(row) != n) continue;
    // The count is the draws left, this one included: with 5 rows and n = 2 it is 3.
    return Tier{static_cast<int>(rows.size()) - n, rt::toText(row["Cost"]), prizeOf(row["Bouns"])};
  }
  return std::nullopt;
}

std::vector<int> ActivityGoldWin::reelDigits(const std::string& prize) {
  // Zeros in front keep the digits of a short prize in their places: "1280" becomes "01280" and
  // then {0, 8, 2, 1, 0}. Of a longer text only the last five characters reach the reels, and a
  // character that is no digit shows as 0.
  std::string padded = prize.size() < kReels ? std::string(kReels - prize.size(), '0') + prize : prize;
  std::vector<int> digits;
  for (auto it = padded.rbegin(); it != padded.rend() && digits.size() < kReels; ++it) {
    digits.push_back(*it >= '0' && *it <= '9' ? *it - '0' : 0);
  }
  return digits;
}

void ActivityGoldWin::init() {
  BaseWin::init();
  setMode(true);
  centring_ = rt::Rect{0, 0, width(), height()};
  UILayoutManager::getInstance()->addItem(this, UILayoutKey::ACTIVITY_GOLD_KEY, centring_);
  setVisible(false);
  stripHolder_ = rt::make<Graph>();
  stripHolder_->setVisible(false);
  addChild(stripHolder_);
  DisplayHelper::setPreLoad(
      PreloadVO::createVO(stripHolder_, kStrip, PreloadVO::kImage, {this, &ActivityGoldWin::onStrip}));
  drawBtn_ = widget<Button>("gold.bt");
  hasStash_ = false;
  role()->gold.bind({this, &ActivityGoldWin::showGold});
  widget<Button>("close")->on(rt::Click, {this, &ActivityGoldWin::closeModel});
  drawBtn_->on(rt::Click, {this, &ActivityGoldWin::onDrawClick});
  enableDraw(false);
  if (func_) func_({});
}

void ActivityGoldWin::showGold(double gold) {
  if (dic && visible()) widget<TextField>("jinbi")->setText(rt::toText(gold));
}

void ActivityGoldWin::onStrip(const rt::Ref<PreloadVO>& loaded) {
  const auto image = loaded->component.as<Image>();
  if (!image || !dic) return;
  const auto strip = image->bitmapData();
  std::vector<rt::Point> cells;
  for (int i = 0; i < kReels; ++i) {
    const auto item = widget("recItem", i);
    cells.push_back(item->position() + widget("recItem." + std::to_string(i) + ".card")->position());
  }
  image->removeFromParent();
  reels_ = rt::make<OneArmBanditEffect>(rt::Ref<rt::Container>(this), strip, cells, kSymbols,
                                        rt::Callback<>{this, &ActivityGoldWin::onSpun},
                                        std::vector<int>{100, 200, 300, 400, 500});
  // The draw is offered once the reels exist.
  if (waiting_) showTier();
}

void ActivityGoldWin::enableDraw(bool enabled) {
  // Switching on is granted only with the reels present and no spin running, so callers such as
  // showTier need not check.
  const bool on = enabled && reels_ && !spinning_;
  drawBtn_->setDisabled(!on);
  drawBtn_->setMouseEnabled(on);
}

void ActivityGoldWin::showModel(int drawsMade) {
  if (!dic) return;
  drawsMade_ = drawsMade;
  waiting_ = true;
  showTier();
  // An open window gets only the new tier. The input is unlocked at opening alone, so a refresh
  // during a spin leaves it locked.
  if (visible()) return;
  setTime();
  setMouseChildren(true);
  setVisible(true);
}

void ActivityGoldWin::showTier() {
  widget<TextField>("jinbi")->setText(rt::toText(role()->gold()));
  int rows = 0;
  const auto tier = tierOf(drawsMade_, &rows);
  if (!tier) {
    // With no rows at all the button goes on, but onDrawClick ignores it as long as hasStash_ is
    // false. Rows without this index mean that no tier is left to show, and the button goes off.
    if (rows == 0) return enableDraw(true);
    enableDraw(false);
    widget<TextField>("cishu")->setText("0");
    widget<TextField>("xiazhu")->setText("-----");
    widget<TextField>("kehuode")->setText("-----");
    return;
  }
  widget<TextField>("cishu")->setText(std::to_string(tier->count));
  widget<TextField>("xiazhu")->setText(tier->cost);
  widget<TextField>("kehuode")->setText(tier->prize);
  prize_ = tier->prize;
  hasStash_ = true;
  // A stake equal to the balance can be paid: a cost of 500 with 500 gold gives stake_ 500; with
  // 499 it gives 0, and a click asks about payment instead.
  affordable_ = !(rt::toNumber(tier->cost) > role()->gold());
  stake_ = affordable_ ? rt::toNumber(tier->cost) : 0;
  enableDraw(true);
}

void ActivityGoldWin::setTime() {
  const auto text = widget<TextField>("shijian");
  const double now = serverNow(), start = role()->activityGoldStartTime(), end = role()->activityGoldEndTime();
  if (start > now) return text->setText("活动未开始");
  if (!(end > now)) return text->setText("活动已结束");
  if (!countDown_) {
    countDown_ = rt::make<CountDownHelp>();
    countDown_->countDownStartFun(text, end - now, {}, {}, true);
  } else {
    countDown_->setEndTime(end - now);
  }
}

void ActivityGoldWin::onDrawClick() {
  if (drawBtn_->disabled() || !hasStash_) return;
  if (!affordable_) {
    AlertBoxVO question("提示", "您当前的金币余额不足，是否进入充值页面？", {this, &ActivityGoldWin::onPayAnswer});
    question.uniqueflag = "activityGold";
    return AlertBox::show(question);
  }
  // One draw at a time: the button stays off until the reply.
  enableDraw(false);
  if (draw_) draw_(ActivityGoldEvent{ActivityGoldEvent::kDraw});
}

void ActivityGoldWin::onPayAnswer(int answer, const rt::Value&) {
  if (answer == AlertBoxVO::kOk) DataHelper::getInstance()->enterPaymentToAccount();
}

void ActivityGoldWin::giveBack() {
  if (!spinning_) enableDraw(true);
}

void ActivityGoldWin::startMc(const rt::Ref<Msg20298>&) {
  if (!reels_ || spinning_) return;
  spinning_ = true;
  setMouseChildren(false);
  enableDraw(false);
  // The stake leaves the balance at once and onSpun adds the prize: 1000 gold with stake 100 and
  // prize 180 goes to 900 and then 1080. The reply itself is not read.
  role()->gold = role()->gold() - stake_;
  reels_->start(reelDigits(widget<TextField>("kehuode")->text()));
}

void ActivityGoldWin::onSpun() {
  // Cleared first, since showTier ends in enableDraw, which refuses while spinning_ is set. The
  // prize must also be read before showTier, which writes the next tier's prize over it.
  spinning_ = false;
  setMouseChildren(true);
  const std::string prize = widget<TextField>("kehuode")->text();
  DisplayHelper::showInfoTxt("您获得：" + prize + "金币");
  role()->gold = role()->gold() + rt::toNumber(prize);
  ++drawsMade_;
  showTier();
}

void ActivityGoldWin::closeModel() {
  if (visible()) setVisible(false);
}

void ActivityGoldWin::setVisible(bool visible) {
  BaseWin::setVisible(visible);
  if (!dic) return;
  if (visible) {
    fadeIn();
    UILayoutManager::getInstance()->addItem(this, UILayoutKey::ACTIVITY_GOLD_KEY, centring_);
  } else {
    UILayoutManager::getInstance()->removeItem(UILayoutKey::ACTIVITY_GOLD_KEY);
  }
}

void ActivityGoldWin::dispose() {
  // The binding made in init goes first, so that a later change of the gold cannot reach a
  // disposed window.
  role()->gold.unbind({this, &ActivityGoldWin::showGold});
  if (countDown_) countDown_->clearAll();
  countDown_ = nullptr;
  reels_ = nullptr;
  BaseWin::dispose();
}

}  // namespace kesra::activitygold
