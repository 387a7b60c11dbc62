/*
 * Drives the tab on which one piece of equipment is strengthened: it draws the piece's values and
 * price, turns clicks into EquipActionVO requests and runs the cool-down display. The piece and
 * the partner are read from window_ at the moment of use, so the tab holds no copy that could go
 * stale. Requests leave through window_.raise, and nothing here raises the piece's level; results
 * are shown through public calls such as showPiece, showCountDown and playEffect. The ticked
 * options feed both the drawn price and the flags that are sent. dispose has to run at the end,
 * because the countdown holds listeners that point at this tab.
 */
#include "modules/equip/view/StrengthenTab.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "data/model/ClientConfigVO.h"
#include "data/model/ServerClock.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/ItemSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/display/MovieClip.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "modules/equip/model/EquipActionVO.h"
#include "modules/equip/model/EquipMessages.h"
#include "modules/equip/view/EquiptSteWin.h"
#include "modules/equip/view/WorkshopLook.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"
#include "ui/tips/AddTipsHelp.h"
#include "ui/tips/TipsHelper.h"
#include "ui/tips/TipsVO.h"
#include "ui/utils/CountDown.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/win/AlertBox.h"
#include "world/effect/EffectHelper.h"
#include "world/effect/SceneEffect.h"

namespace kesra::equip {
namespace {

constexpr char kToMaxLine[] = "无视冷却时间,直接强化装备至当前可强化的最高等级！";
constexpr char kNoPiece[] = "您还没有选择任何装备";
constexpr char kEffect[] = "images/mcFiles/ItemMC";
constexpr std::uint32_t kRed = 0xFF0000, kWhite = 0xFFFFFF;
/// The rebate price is drawn in small red digits, at this size on every screen.
constexpr int kRebateDigitsSize = 12;

rt::Ref<LvUpConfigVO> settings() { return XMLHelper::getEquipLVConfigVO(); }

/// The first of the six values that is above 0 at that level, with its name; or, with `byIncrement`, the first that
/// grows.
std::string mainValue(const EquipVO& piece, int level, bool byIncrement) {
  // The order of this table decides which value is shown: a piece with both physical attack and
  // health shows the attack, since it stands first.
  const struct {
    const char* name;
    int base, increase;
  } values[] = {{"物理攻击 +", piece.Phy_Atc, piece.PhyAtc_Increase},
                {"物理防御 +", piece.Phy_Def, piece.PhyDef_Increase},
                {"技巧攻击 +", piece.Dex_Atc, piece.DexAtc_Increase},
                {"技巧防御 +", piece.Dex_Def, piece.DexDef_Increase},
                {"血量 +", piece.HP, piece.HP_Increase},
                {"速度 +", piece.Speed, piece.Speed_Increase}};
  for (const auto& [name, base, increase] : values) {
    // With base 100 and increase 12, level 5 gives 160 and level 6 gives 172; showPiece asks for
    // the current level and the one after it. The product is taken as double, so it cannot
    // overflow int.
    const double value = base + double(increase) * level;
    if (byIncrement ? increase > 0 : value > 0) return name + rt::toText(value);
  }
  return {};
}

/// Redraws the tip window with the target's new lines only while it shows the target's own tip, that is while the
/// pointer rests on the target or a finger holds it: the tip of a piece just clicked stays the piece's.
void redrawShownTip(const rt::Ref<Graph>& target) {
  const auto tips = TipsVO::getInstance()->bagTipsWin;
  if (!tips || !tips->visible() || !target->isOnStage()) return;
  if (target->hitTestPoint({rt::stage()->mouseX(), rt::stage()->mouseY()})) tips->updateFinalTips(target);
}

}  // namespace

StrengthenTab::StrengthenTab(EquiptSteWin& window, const LayoutDic& dic) : window_(window) {
  const auto panel = dic.sub("qiangh");
  box_ = panel->get<Graph>("bagbox1");
  valueNow_ = panel->get<TextField>("shuxingword");
  valueNext_ = panel->get<TextField>("nextshuxing");
  // The web layout and the touch layout name the price field differently; the rest of the class
  // uses cost_ for both.
  cost_ = panel->get<TextField>(isWebBuild() ? "yinbiword" : "lvQiangHua");
  costLabel_ = panel->get<TextField>("costLabel");
  costLabel_->setVisible(false);
  time_ = panel->get<TextField>("timenb");
  doubleTime_ = panel->get<TextField>("sbshijian");
  // The order of the checkboxes carries meaning: index 0 is the rebate that drawCost reads, and
  // drawOptionPrices and optionFlags pair options with prices and flags by the same index.
  options_ = panel->all<ToggleButton>("checkbox");
  optionPrices_ = panel->all<TextField>("huafei_value");
  optionCurrencies_ = panel->all<TextField>("huafei_moneytype");
  clear_ = panel->get<Button>("jiasu");
  strengthen_ = panel->get<Button>("blueNormalBtn");
  toMax_ = panel->get<Button>("redNormalBtn");

  for (std::size_t i = 0; i < options_.size(); ++i) {
    options_[i]->setName("strongtype_" + std::to_string(i));
    options_[i]->on(rt::Click, {this, &StrengthenTab::onOption});
  }
  const std::pair<const char*, const char*> optionTips[] = {{"downSale", "强化时，减少20%的沙银消耗"},
                                                            {"eqTwo", "强化成功时，有20%几率额外提升一级"},
                                                            {"noPlusTime", "强化时，不计算冷却CD"}};
  for (const auto& [key, line] : optionTips) AddTipsHelp::getInstance()->addTips(panel->get<Graph>(key), {line});
  strengthen_->on(rt::Click, {this, &StrengthenTab::onStrengthen});
  toMax_->on(rt::Click, {this, &StrengthenTab::onToMax});
  clear_->on(rt::Click, {this, &StrengthenTab::onClearCooldown});
  if (isWebBuild()) {
    // With a piece chosen this click does nothing; it only explains why there is nothing to
    // strengthen.
    panel->get<Graph>("youjiantou")->on(rt::Click, {this, [this] {
                                                      if (!window_.currentEquipVO())
                                                        DisplayHelper::showInfoTxt(kNoPiece);
                                                    }});
  }
  WorkshopLook::addFrame(box_);
  const int openLevel = XMLHelper::getVipLevelByKey("Ultimate_LvUp");
  // A negative level becomes 0, so the comparison with VIPlevel() fails even for VIP level 0 and
  // the VIP lines are left out.
  toMaxVipLevel_ = std::max(openLevel, 0);
  // Registered without lines; setToMaxVipTip supplies the first ones, and updateToMaxTip replaces
  // them later.
  AddTipsHelp::getInstance()->addTips(toMax_);
  setToMaxVipTip();
}

void StrengthenTab::showPiece(const rt::Ref<EquipVO>& piece) {
  // A currency type of -1 marks a piece whose price has not been looked up yet. This has to come
  // before drawCost, which reads needMoney and needMoneyType from the piece.
  if (piece->needMoneyType == -1) XMLHelper::getEquipStrongCost(piece);
  valueNow_->setText(mainValue(*piece, piece->level, false));
  valueNext_->setText(mainValue(*piece, piece->level + 1, true));
  drawCost();
  WorkshopLook::showIcon(box_, *piece);
  box_->setMouseChildren(false);

  // Undoes dropOptions, but only when no option is ticked: with one ticked, a disabled option
  // stays disabled.
  const auto ticked = std::ranges::find_if(options_, [](const auto& option) { return option->isSelected(); });
  for (const auto& option : options_) {
    if (ticked == options_.end() && option->disabled()) option->setDisabled(false);
  }
  drawOptionPrices();
}

void StrengthenTab::clear() {
  valueNow_->setText("");
  valueNext_->setText("");
  cost_->setText("");
  costLabel_->setVisible(false);
  WorkshopLook::emptyBox(box_);
  drawOptionPrices();
}

void StrengthenTab::drawCost() {
  // The label before the price stands only beside a price: with no piece it would read as a cost left out.
  const auto noCost = [this] {
    cost_->setText("");
    costLabel_->setVisible(false);
  };
  const auto piece = window_.currentEquipVO();
  if (!piece) return noCost();
  const bool rebate = options_.at(0)->isSelected();
  // The rebate rate is in parts of 100000 and the result is rounded down: a price of 1001 at a
  // rate of 80000 gives 800.8, shown as 800.
  const double value = rebate ? std::floor(piece->needMoney * settings()->LvUpRebate_Rate / 100000) : piece->needMoney;
  const int type = piece->needMoneyType;
  // Only currencies 1 and 2 can be shown. A price in any other type is blanked together with its
  // label.
  if (type != 1 && type != 2) return noCost();
  costLabel_->setVisible(true);
  const std::string digits = rt::toText(value);
  // Red digits mark a reduced price, and only in currency 1; a rebate in currency 2 still shows
  // the lower number, in the field's own style.
  cost_->setHtmlText((rebate && type == 1
                          ? fmt::format("<font color='#FF0000' size='{}'>{}</font>", kRebateDigitsSize, digits)
                          : digits) +
                     XMLHelper::getMoneyTypeStr(type));
}

// Unticking comes with disabling, so the next showPiece finds nothing ticked and enables the
// options again. The drawn price is not refreshed here; that takes a call of drawCost.
void StrengthenTab::dropOptions() {
  for (const auto& option : options_) {
    option->unselect();
    option->setDisabled(true);
  }
}

void StrengthenTab::drawOptionPrices() {
  const auto config = settings();
  // Same order as options_: rebate, double, no cool-down. The third price is worked out from the
  // price per minute and the length of one cool-down in milliseconds: 2 per minute and 300000 ms
  // give 10.
  const struct {
    double price;
    int type;
  } prices[] = {{double(config->LvUpRebate_Cost_CashCount), config->LvUpRebate_Cost_CashTpye},
                {double(config->LvUpDouble_Cost_CashCount), config->LvUpDouble_Cost_CashTpye},
                {config->ClearCD_Cost_CashCount * double(config->Once_CD) / 60000, config->NoneCD_CashType}};
  // Stops at the shorter of the two lists, so a layout with fewer price fields than options is not
  // overrun.
  for (std::size_t i = 0; i < std::min(optionPrices_.size(), std::size(prices)); ++i) {
    optionPrices_[i]->setText(rt::toText(prices[i].price));
    // The number is already set at this point; an unknown currency type merely leaves the currency
    // mark undrawn.
    if (prices[i].type != 1 && prices[i].type != 2) continue;
    WorkshopLook::showCurrency(optionPrices_[i], optionCurrencies_.at(i), prices[i].type);
  }
}

void StrengthenTab::onOption() { drawCost(); }

void StrengthenTab::onStrengthen() {
  if (!window_.currentEquipVO()) {
    DisplayHelper::showInfoTxt(kNoPiece);
    return;
  }
  // The listener comes off before the request is raised, so a second click cannot send another
  // one. It stays off until toggleStrongBtn is called with a value other than 0. Doing this after
  // strengthen would undo a re-enabling that happens while the request is being raised.
  toggleStrongBtn(0);
  strengthen(0);
}

void StrengthenTab::onToMax() {
  if (toMax_->disabled()) return;
  if (!window_.currentEquipVO()) {
    DisplayHelper::showInfoTxt(kNoPiece);
    return;
  }
  // Unlike onStrengthen, this leaves its own listener in place.
  strengthen(1);
}

// Needs a chosen piece, which both callers check first. Without a partner the request carries
// partner id 0. isUpMax is 0 for a single step and 1 for going as far as possible.
void StrengthenTab::strengthen(int isUpMax) {
  const auto action = rt::make<EquipActionVO>();
  action->type = EquipActionVO::kStrengthen;
  action->equipId = window_.currentEquipVO()->equipId;
  action->partnerId = window_.currentPartObj() ? window_.currentPartObj()->id : 0;
  action->isUpMax = isUpMax;
  action->isCheck = optionFlags();
  window_.raise(action);
}

// One flag for each checkbox in layout order: with only the rebate ticked, three options give 1,
// 0, 0.
std::vector<int> StrengthenTab::optionFlags() const {
  std::vector<int> flags;
  for (const auto& option : options_) flags.push_back(option->isSelected() ? 1 : 0);
  return flags;
}

void StrengthenTab::toggleStrongBtn(int listening) {
  if (listening == 0) {
    strengthen_->off(rt::Click, {this, &StrengthenTab::onStrengthen});
  } else {
    strengthen_->on(rt::Click, {this, &StrengthenTab::onStrengthen});
  }
}

// ---- The cool-down

void StrengthenTab::showCountDown(double start, double total) {
  // Written as a negation so that NaN ends the cool-down too, as zero and negative totals do.
  if (!(total > 0)) {
    if (countDown_) countDown_->stop();
    return onCooldownOver();
  }
  // Colours the text at once rather than waiting for the first tick.
  colourTime(total);
  // The countdown is created once and reused, so its listeners are attached a single time however
  // often a cool-down starts.
  if (!countDown_) {
    countDown_ = rt::make<CountDown>();
    countDown_->on(CountDown::INTERVAL_TIME, {this, &StrengthenTab::onTick});
    countDown_->on(CountDown::INTERVAL_COMPLETE, {this, &StrengthenTab::onCooldownOver});
  }
  countDown_->totalTime = total;
  countDown_->countDownStartTime = start;
  clear_->setDisabled(false);
  clear_->setMouseEnabled(true);
  // A countdown still running from an earlier call is stopped first, so that it starts over with
  // the new total and start time.
  countDown_->stop();
  countDown_->start();
}

void StrengthenTab::onTick() {
  time_->setText(countDown_->diffStr);
  colourTime(countDown_->diff);
}

void StrengthenTab::onCooldownOver() {
  time_->setText("");
  // Runs both when the countdown completes and when showCountDown gets no time. The role's
  // cool-down is zeroed only if a countdown with a positive total existed, and onClearCooldown
  // then answers that there is nothing to clear.
  if (countDown_ && countDown_->totalTime > 0) role()->equipCDtime = 0;
  clear_->setDisabled(true);
  clear_->setMouseEnabled(false);
}

// Red once the time left reaches Total_CD, the limit itself included; white below it.
void StrengthenTab::colourTime(double ms) { time_->setTextColor(settings()->Total_CD <= ms ? kRed : kWhite); }

void StrengthenTab::onClearCooldown() {
  if (!(role()->equipCDtime() > 0)) {
    DisplayHelper::showInfoTxt("无冷却时间");
    return;
  }
  const auto config = settings();
  // The role stores a length and a start, so the time left is the length minus what has passed on
  // the server's clock: 300000 ms begun 210000 ms ago leaves 90000.
  const double remaining = role()->equipCDtime() - (serverNow() - role()->equipCDstart());
  // Begun minutes are charged in full: 90000 ms is 1.5 minutes and counts as 2, so a price of 3
  // per minute gives 6.
  const int cost = rt::toInt(config->ClearCD_Cost_CashCount * std::ceil(remaining / 60000));
  const std::string currency = config->ClearCD_Cost_CashTpye == 1 ? "沙银" : "金币";
  AlertBoxVO question("消息", "确定要花费" + std::to_string(cost) + currency + "消除冷却?",
                      {this, [this](int answer, const rt::Value&) {
                         if (answer != AlertBoxVO::kOk) return;
                         const auto action = rt::make<EquipActionVO>();
                         action->type = EquipActionVO::kClearCooldown;
                         // The piece is read when the answer comes, not when the question is
                         // asked, so it is the one chosen at that moment.
                         action->equipVO = window_.currentEquipVO();
                         window_.raise(action);
                       }});
  question.uniqueflag = "REMOVE_COLD_FLAG";
  AlertBox::show(question);
}

void StrengthenTab::updateDoubleTxt(const MessageVO20189& times) {
  const auto clock = [](double ms) { return rt::toLocalTime(rt::Date{ms}); };
  const auto start = clock(times.startTime), end = clock(times.endTime);
  // Hours and minutes are padded to two digits in local time, for instance 09:05 -- 10:30.
  doubleTime_->setText(fmt::format("{:02}:{:02} -- {:02}:{:02}", start.hour, start.minute, end.hour, end.minute));
}

// ---- To the maximum

void StrengthenTab::enableToMax() { toMax_->setDisabled(XMLHelper::checkIsOpenByType("Ultimate_LvUp") != 1); }

std::vector<std::string> StrengthenTab::vipLines() const {
  return {kToMaxLine, "VIP" + std::to_string(toMaxVipLevel_) + "级开启"};
}

void StrengthenTab::setToMaxVipTip() {
  TipsHelper::setTips(toMax_, role()->VIPlevel() < toMaxVipLevel_ ? vipLines() : std::vector<std::string>{kToMaxLine});
}

void StrengthenTab::updateToMaxTip() {
  if (role()->VIPlevel() < toMaxVipLevel_) {
    TipsHelper::setTips(toMax_, vipLines());
  } else {
    const auto piece = window_.currentEquipVO();
    // Without a piece or a partner the preview stays at level 0 and the tip says that the piece
    // cannot be strengthened further.
    const Preview preview =
        piece && window_.currentPartObj() ? previewToMax(*piece, role()->level(), role()->silver()) : Preview{};
    TipsHelper::setTips(toMax_, {preview.level == 0 ? "该装备无法继续强化"
                                                    : "消耗" + rt::toText(preview.cost) + "沙银，强化到" +
                                                          std::to_string(preview.level) + "级"});
  }
  redrawShownTip(toMax_);
}

StrengthenTab::Preview StrengthenTab::previewToMax(const EquipVO& piece, int characterLevel, double silver) {
  XMLHelper::Rows rows = XMLHelper::getDataByExactKey("Equipmentystem_LvUpCost", {"Quality", "Equipment_Type"},
                                                      {piece.quality, piece.Equipment_Type});
  // Sorted by the level as a number, because the loop below uses the position in the list as a
  // level.
  std::ranges::stable_sort(rows, {}, [](const rt::Value& row) { return rt::toInt(row["Equipment_Lv"]); });
  Preview preview;
  // Starting at the piece's level skips the steps already taken. This relies on the rows running
  // 1, 2, 3 without gaps: for a piece at level 3, index 3 is the row of level 4.
  for (std::size_t i = std::max(piece.level, 0); i < rows.size(); ++i) {
    const int level = rt::toInt(rows[i]["Equipment_Lv"]);
    const double price = rt::toNumber(rows[i]["Cost_Cash"]);
    // Levels are bought in order, so the first one out of reach ends the search. With 300 silver
    // and prices of 100, 150 and 200 from level 4 on, the total reaches 250 at level 5, and 450
    // for level 6 is too much.
    if (level > characterLevel || preview.cost + price > silver) break;
    preview.cost += price;
    preview.level = level;
  }
  // A total of 0 is reported as level 0, which updateToMaxTip reads as no further step.
  if (preview.cost == 0) preview.level = 0;
  return preview;
}

// ---- The effect

void StrengthenTab::playEffect() {
  // While a clip is held no second one starts, but the to-max tip below is still refreshed.
  if (!effect_) {
    // The touch builds play the effect over the slot of the piece's type, so there a piece must be
    // chosen.
    const auto box = isWebBuild() ? box_ : window_.slotIconOf(window_.currentEquipVO()->Equipment_Type);
    rt::Point point = EffectHelper::getCenterGlobalPoint(box);
    const rt::Rect view = FZObj::getInstance()->viewPort;
    point = {point.x + 10 - view.x, point.y + 10 - view.y};
    ClipPlay play{.point = point, .loop = false};
    play.onStart = {this, [this](const rt::Ref<MovieClip>& clip) {
                      // The clip is known only once it starts. If the window was hidden in the
                      // meantime, it is removed right away.
                      effect_ = clip;
                      if (!window_.visible()) removeEffect();
                    }};
    play.onEnd = {this, [this](const rt::Ref<MovieClip>& clip) {
                    clip->dispose();
                    // Compared first, so that a clip that ends late does not clear the reference
                    // to a newer one.
                    if (effect_ == clip) effect_ = nullptr;
                  }};
    EffectHelper::sceneEffect()->playAnimation(std::string(kEffect) + ".png", std::string(kEffect) + ".xml", play);
  }
  updateToMaxTip();
}

void StrengthenTab::removeEffect() {
  if (!effect_) return;
  // Taken off the juggler before it is detached, so that it is not advanced any further. Clearing
  // effect_ lets playEffect start a new clip.
  FZObj::getInstance()->mJuggler->remove(effect_);
  std::exchange(effect_, nullptr)->detach();
}

void StrengthenTab::dispose() {
  removeEffect();
  if (!countDown_) return;
  countDown_->stop();
  countDown_->off(CountDown::INTERVAL_TIME, {this, &StrengthenTab::onTick});
  countDown_->off(CountDown::INTERVAL_COMPLETE, {this, &StrengthenTab::onCooldownOver});
}

}  // namespace kesra::equip
