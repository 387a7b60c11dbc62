/*
 * Shows how many catches are left today and turns clicks into FishingEvents. The figures start
 * from the role's hasFishingNum: onCount reads the tables and derives remaining_, from which
 * prices, tips and batch size follow. The window stays hidden until onClip delivers the
 * fisherman's clip, whoever asks for it to be shown. After a successful reply updateFishNum plays
 * the cast and refreshes the texts. Closing only hides the window in the web build; elsewhere it
 * also disposes of it and calls the hook.
 */
#include "modules/fishing/view/FishingWin.h"

#include "data/model/ClientConfigVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "data/model/vo/sheetvo/MissionSheets.h"
#include "data/model/vo/sheetvo/VipSheets.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/display/MovieClip.h"
#include "engine/text/TextField.h"
#include "modules/fishing/view/FishingEvent.h"
#include "res/preload/PreloadVO.h"
#include "runtime/display/InputEvents.h"
#include "ui/tips/AddTipsHelp.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/tips/TipsHelper.h"
#include "ui/tips/TipsVO.h"
#include "ui/utils/DataHelper.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/InfoText.h"
#include "ui/win/UILayoutKey.h"
#include "ui/win/UILayoutManager.h"

namespace kesra::fishing {
namespace {

constexpr int kFishingCosts = 3;
constexpr char kUsedUp[] = "今日捕鱼次数已全部用完";
constexpr char kLimit[] = "捕鱼次数已达上限";

}  // namespace

// With bands of 1 to 5 at 2 gold and 6 to 10 at 4, n = 6 gives 4 and n = 11 gives 0.
int FishingWin::priceOf(int n, const std::vector<rt::Ref<FishCostConfigVO>>& bands) {
  int price = 0;
  for (const auto& band : bands) {
    if (band->minTime <= n && n <= band->maxTime) price = band->price;
  }
  return price;
}

void FishingWin::init() {
  BasePopWin::init();
  setMode(true);
  widget<TextField>("descText3")->setText("");
  role()->hasFishingNum.bind({this, [this](int) { onCount(); }});
  on(rt::Click, {this, &FishingWin::onClick});
  setTips();
  const auto lowest = XMLHelper::getVipOpen("Batch_Lottery");
  // Without a matching row the needed level counts as 0.
  const int level = lowest ? lowest->Vip_Lv : 0;
  if (role()->VIPlevel() < level) {
    // setTips has just put the batch tip on this button, so it comes off before the unlock hint
    // goes on.
    TipsHelper::removeTips(widget<Graph>("batchFish"));
    AddTipsHelp::getInstance()->addTips(widget<Graph>("batchFish"), {"采用新型捕鱼技术,可捕捉更多的鱼,换取海量沙银!",
                                                                     "VIP" + std::to_string(level) + "级开启"});
  }
  DisplayHelper::setPreLoad(PreloadVO::createVO(widget<Graph>("roleAnimation"), ConfigVO::getMcPath() + "FishingMC",
                                                PreloadVO::kEffect, {this, &FishingWin::onClip}, PreloadVO::kOwnAtlas));
  setVisible(true);
}

void FishingWin::onCount() {
  // limit_ must be read first: a limit of 20 with 7 catches done leaves 13.
  readTables();
  remaining_ = limit_ - role()->hasFishingNum();
  widget<TextField>("fishNumber")->setText(std::to_string(remaining_));
  const auto vip = XMLHelper::findRow<VipConfigVO>(role()->VIPlevel());
  widget<Button>("batchFish")->setDisabled(!vip || vip->Batch_Lottery == 0);
}

// Reads the values for the role's current VIP and character levels. limit_ and silverPerCatch_
// keep their former values when no row matches, while the price bands are rebuilt from nothing.
void FishingWin::readTables() {
  const int vip = role()->VIPlevel(), level = role()->level();
  for (const rt::Value& row : XMLHelper::getRows("VipSystem_VipConfig")) {
    if (rt::toInt(row["Vip_Lv"]) == vip) limit_ = rt::toInt(row["DailyLottery_CountLimit"]);
  }
  bands_.clear();
  for (const rt::Value& row : XMLHelper::getDataByExactKey("CostConfig_CostConfig", {"CostSystem"}, {kFishingCosts})) {
    const auto band = rt::make<FishCostConfigVO>();
    band->minTime = rt::toInt(row["MinTime"]);
    band->maxTime = rt::toInt(row["MaxTime"]);
    band->cashType = rt::toInt(row["Cash_Type"]);
    band->price = rt::toInt(row["Price"]);
    bands_.push_back(band);
  }
  for (const rt::Value& row : XMLHelper::getRows("LotterySystem_LotteryBonus")) {
    if (rt::toInt(row["Character_Lv"]) == level) silverPerCatch_ = rt::toInt(row["Coin_Bounus"]);
  }
}

std::string FishingWin::singleText() const {
  if (remaining_ <= 0) return std::string(kUsedUp) + "。";
  const int next = role()->hasFishingNum() + 1;
  return DataHelper::replaceStr(std::string("消耗[0]") + "金币" + "可捕鱼一次,可获得[1]沙银",
                                {priceOf(next, bands_), silverPerCatch_});
}

std::string FishingWin::batchText() const {
  const int count = batchSize(), done = role()->hasFishingNum();
  int total = 0;
  // Prices each catch by its own number: with 4 done and 3 to come, catches 5, 6 and 7 can fall
  // into different bands, such as 2 + 4 + 4 = 10 gold.
  for (int n = done + 1; n <= done + count; ++n) total += priceOf(n, bands_);
  return DataHelper::replaceStr(std::string("消耗[0]") + "金币" + "捕鱼[1]次，可获得[2]沙银",
                                {total, count, count * silverPerCatch_});
}

void FishingWin::setTip(const char* key, const std::string& line) {
  const auto button = widget<Graph>(key);
  TipsHelper::removeTips(button);
  AddTipsHelp::getInstance()->addTips(button, {line});
}

bool FishingWin::setButtonTips() {
  if (remaining_ <= 0) {
    setTip("catchFish", kUsedUp);
    setTip("batchFish", kUsedUp);
    return false;
  }
  // Stored for onClick. With no catches left this line is not reached, and the last price stays.
  checkPrice_ = priceOf(role()->hasFishingNum() + 1, bands_);
  setTip("catchFish", singleText());
  setTip("batchFish", batchText());
  return true;
}

void FishingWin::setTips() {
  setButtonTips();
  widget<TextField>("descText3")->setText(singleText());
}

void FishingWin::onClick(rt::Event& event) {
  // Climbs from the clicked node towards the window, so a click on a part inside a button counts
  // for that button.
  for (auto node = event.target().as<rt::Node>(); node && node != this; node = node->parent()) {
    const std::string& name = node->name();
    if (name == "close") return close();
    if (name != "catchFish" && name != "batchFish") continue;
    const bool batch = name == "batchFish";
    if (batch && widget<Button>("batchFish")->disabled()) return;
    const double money = role()->gold() + role()->giftGold();
    // checkPrice_ is the price of the next single catch, for a batch too. It is no longer
    // refreshed when no catches are left, so a shortfall is then reported as the limit.
    if (money < checkPrice_) return void(DisplayHelper::showInfoTxt(remaining_ <= 0 ? kLimit : "您的货币不足"));
    if (remaining_ <= 0) return void(DisplayHelper::showInfoTxt(kLimit));
    FishingEvent request(batch ? FishingEvent::kBatch : FishingEvent::kOne, batch ? batchSize() : 1);
    dispatch(request);
    return;
  }
}

void FishingWin::onClip(const rt::Ref<PreloadVO>& loaded) {
  if (!dic) return;
  clip_ = loaded->component.as<MovieClip>();
  // Set even if the component is no MovieClip, so the window still appears; later code tests clip_
  // before using it.
  clipLoaded_ = true;
  setVisible(true);
}

void FishingWin::updateFishNum(int caught) {
  if (clip_) {
    clip_->updateMCByNodeName("valtek_fishing");
    // The exchange gives the old value, so another reply during the cast adds no second listener.
    if (!std::exchange(watchingClip_, true)) on(rt::EnterFrame, {this, &FishingWin::onClipFrame});
  }
  remaining_ = limit_ - role()->hasFishingNum();
  widget<TextField>("fishNumber")->setText(std::to_string(remaining_));
  // With none left the description keeps its text.
  if (setButtonTips()) widget<TextField>("descText3")->setText(singleText());
  if (const auto tips = TipsVO::getInstance()->bagTipsWin) {
    tips->updateFinalTips(widget<Graph>(caught == 1 ? "catchFish" : "batchFish"));
  }
}

void FishingWin::onClipFrame() {
  // A clip of 30 frames goes back to waiting from frame 28 on.
  if (!clip_ || clip_->currentFrame() >= clip_->totalFrames() - 2) {
    off(rt::EnterFrame, {this, &FishingWin::onClipFrame});
    watchingClip_ = false;
    if (clip_) clip_->updateMCByNodeName("valtek_wait");
  }
}

void FishingWin::setVisible(bool visible) {
  if (visible && !clipLoaded_) {
    // The window shows itself once its fisherman has come.
    if (dic) BasePopWin::setVisible(false);
    return;
  }
  BasePopWin::setVisible(visible);
  if (!dic) return;
  if (visible) {
    UILayoutManager::getInstance()->addItem(this, UILayoutKey::FISHING_WIN_KEY);
    role()->displayList->put("1101", rt::Value(widget("catchFish")));
    role()->displayList->put("1102", rt::Value(widget("close")));
  } else {
    UILayoutManager::getInstance()->removeItem(UILayoutKey::FISHING_WIN_KEY);
  }
}

void FishingWin::close() {
  setVisible(false);
  if (isWebBuild()) return;
  // The hook may release this window, and clean_ with it, so a local copy is called.
  const auto clean = clean_;
  dispose();
  if (clean) clean();
}

// Undoes what init and the cast attached before the base class is disposed of. Clearing
// clipLoaded_ makes a later show wait for a newly loaded clip.
void FishingWin::dispose() {
  role()->hasFishingNum.unbindAll(this);
  if (watchingClip_) off(rt::EnterFrame, {this, &FishingWin::onClipFrame});
  watchingClip_ = false;
  clip_ = nullptr;
  clipLoaded_ = false;
  BasePopWin::dispose();
}

}  // namespace kesra::fishing
