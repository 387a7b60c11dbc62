/*
 * Keeps each cool-down as a start and a length, and works out what remains whenever a line is
 * drawn or a price is asked. The bindings made in start() feed it: silver, free draws and identity
 * lead to update(), while the cool-down properties lead to the take methods, which store the
 * numbers and redraw. In between, onFrame() keeps the countdowns moving. The arena is reckoned on
 * the local clock and strengthening on the server's, so their fields must not be mixed.
 */
#include "modules/newmainmenu/view/mainmenuleft/NewMainMenuLeftWndUpdateNotification.h"

#include <cmath>

#include "data/model/ModelLocator.h"
#include "data/model/ServerClock.h"
#include "data/model/menu/EatVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/role/GetIdentityVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/text/TextField.h"
#include "modules/newmainmenu/view/CountdownText.h"
#include "modules/newmainmenu/view/mainmenuleft/NewMainMenuLeftWnd.h"
#include "runtime/core/Clock.h"

namespace kesra::newmainmenu {
namespace {

constexpr double kCooldownRefreshMs = 200;
constexpr int kArenaSettingsRow = 14;

/// Green says that something is possible, white that it is not yet. Without a text the line keeps its own.
void showStatusLine(const rt::Ref<TextField>& line, std::optional<std::string_view> text, bool possible) {
  if (!line) return;
  // The text is set before the format, so the colour is applied to the new text.
  if (text) line->setText(*text);
  line->setTextFormat({.color = possible ? 0x00FF00 : 0xFFFFFF, .underline = true});
}

struct CooldownLine {
  std::string_view key, skipButton;
  const char *waiting, *ready;

  void show(const MenuWindow& window, double remaining) const {
    const bool waits = remaining > 0;
    // The joined string is a temporary that lives until this call returns. The view of it is valid
    // inside showStatusLine but must not be kept there.
    showStatusLine(window.part<TextField>(key), waits ? waiting + countdownText(remaining) : ready, !waits);
    window.showPart(skipButton, waits);
  }
};

constexpr CooldownLine kArenaLine{"athleticsSp.hippodromeText", "athleticsSp.jumpButton", "竞技场冷却：",
                                  "进入竞技场战斗"};
constexpr CooldownLine kStrengtheningLine{"intensifySp.strengthenText", "intensifySp.jumpButton", "强化升级冷却中 ",
                                          "当前可进行强化"};

// An identity outside the three known ones gives no text, which leaves the line's wording as it
// was.
std::optional<std::string_view> describeIdentity(int identity) {
  switch (identity) {
    case GetIdentityVO::kCaptive:
      return "当前身份为【奴隶】";
    case GetIdentityVO::kFree:
      return "当前身份为【自由身】";
    case GetIdentityVO::kMaster:
      return "当前身份为【奴隶主】";
    default:
      return std::nullopt;
  }
}

/// Every started minute counts.
int skipCost(double remaining, const rt::Value& pricePerMinute) {
  // At 90,000 ms the sum is 2.5, cut to 2 minutes, so a price of 5 per minute gives 10. With 1 ms
  // left it is still one minute.
  return rt::toInt(rt::toNumber(pricePerMinute) * std::trunc(remaining / 60'000 + 1));
}

}  // namespace

NewMainMenuLeftWndUpdateNotification::NewMainMenuLeftWndUpdateNotification(const rt::Ref<NewMainMenuLeftWnd>& window)
    : Executor(window) {
  window->on(NewMainMenuEvent::EVENT_LOAD_AND_INIT_WND_OK, {this, &NewMainMenuLeftWndUpdateNotification::start});
  window->on(rt::EnterFrame, {this, &NewMainMenuLeftWndUpdateNotification::onFrame});
}

void NewMainMenuLeftWndUpdateNotification::start() {
  const auto store = ModelLocator::getInstance();
  // The identity is dereferenced unchecked for its binding below, so an empty one is put into the
  // store first if there is none.
  if (!store->containsKey(ModelKey::ROLE_IDENTITY)) store->setVO(ModelKey::ROLE_IDENTITY, rt::make<GetIdentityVO>());
  identity_ = XMLHelper::getRoleIdentity();
  identity_->identity.bind({this, &NewMainMenuLeftWndUpdateNotification::update});
  role()->silver.bind({this, &NewMainMenuLeftWndUpdateNotification::update});
  EatVO::getInstance()->freeNum.bind({this, &NewMainMenuLeftWndUpdateNotification::update});
  role()->equipCDtime.bind({this, &NewMainMenuLeftWndUpdateNotification::takeStrengtheningCooldown});
  // A fresh cooldown as long as the one that ran out changes only its start.
  role()->equipCDstart.bind({this, [this] { takeStrengtheningCooldown(role()->equipCDtime()); }});
  role()->pvpCDTime.bind({this, &NewMainMenuLeftWndUpdateNotification::takeArenaCooldown});
}

void NewMainMenuLeftWndUpdateNotification::update() {
  const double price = rt::toNumber(XMLHelper::getData("FoodSystem_FoodConfig", 1)["Pay_Cost"]);
  // Either enough silver for one draw or a free draw left is sufficient.
  const bool canDraw = role()->silver() >= price || EatVO::getInstance()->freeNum() > 0;
  showStatusLine(window_->part<TextField>("cateMachineSp.cateMachineText"),
                 canDraw ? "当前可抽取食物" : "资金不足，无法抽取", canDraw);
  // identity_ is null until start() has run. This line is green for whatever identity, since the
  // capture game has no state here that counts as not yet possible.
  if (identity_)
    showStatusLine(window_->part<TextField>("scrambleSp.scrambleText"), describeIdentity(identity_->identity()), true);
}

void NewMainMenuLeftWndUpdateNotification::onFrame() {
  const double now = rt::now().ms;
  // Limits the redrawing to one frame in more than 200 ms. The take methods draw at once and do
  // not wait for this.
  if (!window_->dic || now - m_CurrTime <= kCooldownRefreshMs) return;
  m_CurrTime = now;
  showArena();
  showStrengthening();
}

void NewMainMenuLeftWndUpdateNotification::takeArenaCooldown(double remaining) {
  m_CurrPVPCDTime = remaining;
  // The property holds the time left at the moment it arrives, so the local time of arrival serves
  // as the start. With 30,000 taken at 100,000, 20,000 remain at 110,000.
  m_CurrPVPStartTime = rt::now().ms;
  showArena();
}

void NewMainMenuLeftWndUpdateNotification::takeStrengtheningCooldown(double length) {
  m_CurrEquipCDTime = length;
  // Here the server supplies the start as well. If the length changes before the start, this first
  // pass still uses the old start, and the binding on equipCDstart then runs it again with the new
  // one.
  m_CurrEquipStartTime = role()->equipCDstart();
  showStrengthening();
}

double NewMainMenuLeftWndUpdateNotification::arenaRemaining() const {
  return m_CurrPVPCDTime + m_CurrPVPStartTime - rt::now().ms;
}

double NewMainMenuLeftWndUpdateNotification::strengtheningRemaining() const {
  // Start and current time must both be the server's; the local clock may differ from it and would
  // shift the countdown.
  return m_CurrEquipCDTime + m_CurrEquipStartTime - serverNow();
}

void NewMainMenuLeftWndUpdateNotification::showArena() { kArenaLine.show(*window_.lock(), arenaRemaining()); }

void NewMainMenuLeftWndUpdateNotification::showStrengthening() {
  kStrengtheningLine.show(*window_.lock(), strengtheningRemaining());
}

int NewMainMenuLeftWndUpdateNotification::getPVPSkipCDTimeCost() const {
  // The price is worked out from the time left at the moment of the call, so it falls as the
  // countdown runs.
  return skipCost(arenaRemaining(),
                  XMLHelper::getData("BattleSystem_PvpConfig", kArenaSettingsRow)["Pvp_ClearCoolTimeCost"]);
}

int NewMainMenuLeftWndUpdateNotification::getEquipSkipCDTimeCost() const {
  return skipCost(strengtheningRemaining(),
                  XMLHelper::getData("Equipmentystem_LvUpConfig", 1)["ClearCD_Cost_CashCount"]);
}

void NewMainMenuLeftWndUpdateNotification::release() {
  Executor::release();
  // Null if start() never ran, which the other objects here do not depend on. The properties
  // released here must match those bound in start().
  if (identity_) identity_->identity.unbindAll(this);
  EatVO::getInstance()->freeNum.unbindAll(this);
  role()->silver.unbindAll(this);
  role()->equipCDtime.unbindAll(this);
  role()->equipCDstart.unbindAll(this);
  role()->pvpCDTime.unbindAll(this);
}

}  // namespace kesra::newmainmenu
