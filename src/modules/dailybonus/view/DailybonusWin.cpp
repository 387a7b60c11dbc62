/*
 * Shows the five sign-in days and the VIP gift, and turns clicks into claims. init() collects the
 * widgets, showLogic() opens or closes the window by turns and asks for the state, and
 * refreshData() draws the answer. A claim is drawn as done at the click, before the server has
 * replied; the next refreshData() settles what is really shown. Apart from the web build, closing
 * releases the widgets, so boxes_ and the widget references are valid only between init() and
 * dispose().
 */
#include "modules/dailybonus/view/DailybonusWin.h"

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "data/model/reward/Bonus.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/MessageSheets.h"
#include "data/model/vo/sheetvo/MissionSheets.h"
#include "data/model/vo/sheetvo/VipSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "engine/utils/ValtekDebug.h"
#include "modules/dailybonus/model/DailyBonusEvent.h"
#include "runtime/core/Text.h"
#include "runtime/display/InputEvents.h"
#include "ui/mhelper/LayoutDic.h"
#include "ui/tips/TipsHelper.h"
#include "ui/win/UILayoutKey.h"

namespace kesra::dailybonus {
namespace {

// The layout names of one day: its container, which onClick() also uses to recognise the day, and
// its box picture.
struct DaySlot {
  const char* container;
  const char* box;
};
/// The boxes of the days 1 to 5; each day label shows the state of its place.
constexpr DaySlot kDaySlots[] = {{"oneReward", "silverBox"},
                                 {"twoReward", "greenBox"},
                                 {"threeReward", "blueBox"},
                                 {"fourReward", "pinkBox"},
                                 {"fiveReward", "yellowBox"}};
constexpr char kVipBox[] = "vipReward";
constexpr char kSignIn[] = "签到", kSignedIn[] = "已签到";
constexpr int kExplanation = 63;
// Picture numbers for selectState(), which must match the order of the pictures in the box.
enum BoxState { kFuture = 0, kToday = 1, kClaimedBox = 2 };

void tip(const rt::Ref<rt::Node>& widget, std::vector<std::string> lines) {
  TipsHelper::removeTips(widget);
  TipsHelper::addTips(widget);
  TipsHelper::setTips(widget, std::move(lines));
}

// Reads "type:rest" entries parted by semicolons. In "3:7:2;x" the first entry gives type 3 with
// the rest "7:2", since it is cut at the first colon alone; "x" has no colon and is skipped.
std::string rewardLine(std::string_view rewards) {
  std::string line;
  for (const std::string& entry : rt::text::split(rewards, ";")) {
    const std::size_t colon = entry.find(':');
    if (colon == std::string::npos) continue;
    line += "<font color='#FFFFFF'>" +
            Bonus::readBonus(rt::toInt(entry.substr(0, colon)), std::string_view(entry).substr(colon + 1)) + "</font>";
  }
  return line;
}

// `stamped` sets both the mark and the button's text, `claimable` whether the button can be
// pressed.
void drawDay(const DailybonusWin::DayBox& box, bool stamped, int picture, bool claimable) {
  box.already->setVisible(stamped);
  box.box->selectState(picture);
  box.receive->setDisabled(!claimable);
  box.receive->setText(stamped ? kSignedIn : kSignIn);
}

}  // namespace

std::string DailybonusWin::readBonus(int day) {
  const auto row = XMLHelper::getDailyBonusVO(day);
  return row ? rewardLine(row->Bonus) : std::string();
}

std::string DailybonusWin::readVipBonus(std::string_view gift) { return rewardLine(gift); }

void DailybonusWin::init() {
  BaseWin::init();
  setMode(true);
  boxes_.clear();
  const auto days = dic->sub("everyday");
  for (int i = 0; i < kDays; ++i) {
    const auto slot = days->sub(kDaySlots[i].container);
    DayBox box{slot->get<rt::Node>("already"), i + 1, slot->get<Button>("receive"), slot->get<StateImage>("today"),
               slot->get<StateImage>(kDaySlots[i].box)};
    // The stamp would otherwise be able to take the pointer from what lies beneath it.
    box.already->setMouseEnabled(false);
    box.today->selectState(i);
    box.box->setMouseChildren(false);
    // Days begin as future ones, so nothing can be claimed before a state has been drawn.
    drawDay(box, false, kFuture, false);
    boxes_.push_back(box);
  }
  const auto vip = dic->sub(kVipBox);
  vipButton_ = vip->get<Button>("receive");
  goldenBox_ = vip->get<StateImage>("goldenBox");
  vLevelImg_ = vip->get<StateImage>("vLevelImg");
  explainText_ = vip->get<TextField>("explainText");
  const auto explanation = XMLHelper::getBroadcasting(kExplanation);
  explainText_->setWordWrap(true);
  explainText_->setHtmlText(explanation ? explanation->OneSelf_Msg : "");
  on(rt::Click, {this, &DailybonusWin::onClick});
  // Called after the widgets are gathered, so the receiver can already show and draw the window.
  if (func_) func_({});
  followStack(UILayoutKey::DAILYBONUS_WIN_KEY);
  initTips();
}

void DailybonusWin::initTips() {
  const int level = role()->VIPlevel();
  if (level >= 1) {
    const auto row = XMLHelper::getVipConfig(level);
    const std::string gift = row ? readVipBonus(row->DailyBonus) : std::string();
    // A VIP level without a gift gets no tip, rather than an empty one.
    if (!gift.empty()) tip(goldenBox_, {gift});
    return;
  }
  const std::vector<std::string> lines{"成为尊贵VIP会员,每日好礼大放送!", "VIP1级开启"};
  // Below VIP 1 the box and the button advertise the membership instead.
  tip(goldenBox_, lines);
  tip(vipButton_, lines);
}

void DailybonusWin::showLogic() {
  // A true `lock` means the window is closed and this call opens it; the flip below makes the next
  // call close it.
  lock ? show() : hide();
  lock = !lock;
  DailyBonusEvent::dispatch(this, DailyBonusEvent::kAskState);
}

void DailybonusWin::show() {
  setVisible(true);
  fadeIn();
  for (const DayBox& box : boxes_) {
    const std::string line = readBonus(box.day);
    if (!line.empty()) tip(box.box, {line});
  }
  setVipTipsvo();
}

void DailybonusWin::setVipTipsvo() {
  const auto row = XMLHelper::getVipConfig(role()->VIPlevel());
  // Without a gift for this level there is nothing to claim, whatever the state says later about
  // the tip.
  if (!row || row->DailyBonus.empty()) return vipButton_->setDisabled(true);
  vipButton_->setDisabled(false);
  tip(goldenBox_, {readVipBonus(row->DailyBonus)});
}

void DailybonusWin::hide() {
  setVisible(false);
  dispose();
}

void DailybonusWin::setVisible(bool visible) {
  BaseWin::setVisible(visible);
  followStack(UILayoutKey::DAILYBONUS_WIN_KEY);
}

void DailybonusWin::dispose() {
  // The mouse build keeps the closed window and shows it again.
  if (isWebBuild()) return;
  boxes_.clear();
  vipButton_ = nullptr;
  goldenBox_ = vLevelImg_ = nullptr;
  explainText_ = nullptr;
  // The callback is moved out before it runs, so a nested or later dispose() cannot run it twice.
  if (const auto clean = std::exchange(clean_, {})) clean();
  BaseWin::dispose();
}

void DailybonusWin::refreshData(int canReward, unsigned day, int canVipReward, int vipLevel) {
  // A state may be pushed while the layout is not loaded; there are no widgets to draw on then.
  if (!dic) return;
  for (const DayBox& box : boxes_) {
    const auto d = static_cast<unsigned>(box.day);
    // On day 3 with canReward 1, days 1 and 2 are stamped, 3 can be claimed, and 4 and 5 are still
    // to come. With -1, day 3 is stamped too. From day 6 on, the whole set is stamped.
    if (d > day) {
      drawDay(box, false, kFuture, false);
    } else if (d < day || canReward != 1) {
      drawDay(box, true, kClaimedBox, false);
    } else {
      drawDay(box, false, kToday, true);
    }
  }
  dealVip(canVipReward, vipLevel);
}

void DailybonusWin::dealVip(int canVipReward, int vipLevel) {
  if (canVipReward == 0 || vipLevel <= 0) {
    vipButton_->setDisabled(true);
  } else if (canVipReward == 1) {
    vipButton_->setDisabled(false);
  }
  // The gift box follows the state too, so that a refused claim does not stay shown as claimed.
  goldenBox_->selectState(canVipReward != 1 && vipLevel > 0 ? 1 : 0);
  // A negative level falls back to the picture for 0.
  vLevelImg_->selectState(std::max(0, vipLevel));
}

void DailybonusWin::onClick(rt::Event& event) {
  const auto target = event.target().as<rt::Node>();
  // One handler serves the whole window. It climbs from the clicked node until it meets a name it
  // knows, so clicks on a button's inner parts count as well.
  for (auto node = target; node && node.get() != this; node = node->parent()) {
    if (node->name() == "close") {
      ValtekDebug::log("关闭dailyBonus");
      hide();
      // Restores the closed state by hand, as this path skips the flip in showLogic(); otherwise
      // the next call would hide the window again instead of opening it.
      lock = true;
      return;
    }
    if (node->name() != "receive") continue;
    const auto button = node.cast<Button>();
    const auto parent = node->parent();
    if (!parent) return;
    // The buttons share the name "receive", so the parent's name tells which reward is meant.
    if (parent->name() == kVipBox) return claimVip();
    for (const DaySlot& slot : kDaySlots) {
      if (parent->name() == slot.container) return claimDay(button);
    }
    return;
  }
}

void DailybonusWin::claimDay(const rt::Ref<Button>& button) {
  const auto box = std::ranges::find(boxes_, button, &DayBox::receive);
  // The disabled check stops claims for future, past and already claimed days, as drawDay()
  // disables their buttons.
  if (box == boxes_.end() || button->disabled()) return;
  ValtekDebug::log("领取每日奖励 win");
  // Disables the button before the request leaves, so a second click cannot send another claim.
  drawDay(*box, true, kClaimedBox, false);
  // -1 merely says "the day's reward"; the mediator puts in the login day.
  DailyBonusEvent::dispatch(this, DailyBonusEvent::kClaimDay, -1);
}

void DailybonusWin::claimVip() {
  if (vipButton_->disabled()) return;
  ValtekDebug::log("领取VIP每日奖励 win");
  // As with the days, the gift is locked and drawn as claimed ahead of the answer.
  vipButton_->setDisabled(true);
  goldenBox_->selectState(1);
  DailyBonusEvent::dispatch(this, DailyBonusEvent::kClaimVip, 0);
}

}  // namespace kesra::dailybonus
