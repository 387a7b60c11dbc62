/*
 * Collects a pending stake of silver and gold for one faction and sends it. The text fields are
 * the working state: `onState` writes the stakes and the remaining allowance into fields 1 to 6,
 * `change` reads fields 3 and 4 back as limits for the pending amounts in 7 and 8, and `submit`
 * reads those two and sends them. Each opening resets the pending amounts and asks for the stakes
 * again, and a successful answer to a stake updates the role's balances and asks once more.
 */
#include "modules/forceswar/view/ForcesWarStakeWin.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/war/ForcesWarMessages.h"
#include "data/utils/XMLHelper.h"
#include "engine/text/TextField.h"
#include "mdata/Core.h"
#include "runtime/display/InputEvents.h"
#include "ui/utils/InfoText.h"
#include "ui/win/WinInstance.h"

namespace kesra::forceswar {
namespace {

constexpr int kAdd = 0, kRemove = 1, kMax = 2;
constexpr int kSilverField = 7, kGoldField = 8;

// Returns the value of the first entry that matches rather than adding entries up, and 0 when none
// does. Faction 0 matches any faction.
double sumOf(const std::vector<rt::Ref<StakeInfoVO>>& list, int faction, int money) {
  for (const auto& entry : list) {
    if ((faction == 0 || entry->forcesID == faction) && entry->moneyType == money) return entry->value;
  }
  return 0;
}

double totalOf(const std::vector<rt::Ref<StakeInfoVO>>& list, int money) {
  double total = 0;
  for (const auto& entry : list) {
    if (entry->moneyType == money) total += entry->value;
  }
  return total;
}

}  // namespace

// Swapping 1 and 2 is its own inverse, so the same call also turns a faction back into its slot.
int ForcesWarStakeWin::factionOfSlot(int slot) {
  if (slot == 1) return 2;
  if (slot == 2) return 1;
  return slot;
}

// The allowance is tested before the balance, so its text wins when both fail. Reaching the room
// exactly is allowed: with room 300 and step 100, 200 becomes 300, and the next add is refused and
// stays at 300.
ForcesWarStakeWin::Step ForcesWarStakeWin::add(double amount, double room, double step, double balance, bool silver) {
  if (amount + step > room) return {amount, silver ? "下注沙银已达上限" : "下注金币已达上限"};
  if (balance < amount + step) return {amount, silver ? "沙银不足" : "金币不足"};
  return {amount + step, nullptr};
}

ForcesWarStakeWin::Step ForcesWarStakeWin::remove(double amount, double step, double balance, bool silver) {
  // Going below zero is refused silently: the amount stays and no text comes back.
  if (amount - step < 0) return {amount, nullptr};
  if (balance < amount - step) return {amount, silver ? "沙银不足" : "金币不足"};
  return {amount - step, nullptr};
}

double ForcesWarStakeWin::most(double room, double step, double balance) {
  // Whole steps the balance can pay, capped by the room: balance 1250 and step 100 give 1200, or
  // 500 if the room is 500. A step of 0 yields 0 instead of a division by zero.
  return std::min(room, step > 0 ? step * std::floor(balance / step) : 0.0);
}

void ForcesWarStakeWin::onMade() {
  ForcesWin::onMade();
  InfluenceConfig = XMLHelper::getData("InfluenceSystem_InfluenceConfig", 1);
}

void ForcesWarStakeWin::show(int slot) {
  selectForces = factionOfSlot(slot);
  setVisible(true);
}

rt::Ref<TextField> ForcesWarStakeWin::text(int n) const {
  return win()->widget<TextField>(fmt::format("tishikuang.TXT.{}text", n));
}

void ForcesWarStakeWin::build() {
  win()->widget("close")->on(rt::Click, {this, [this](rt::PointerEvent&) { setVisible(false); }});
  for (const int money : {1, 2}) {
    const int field = money == 1 ? kSilverField : kGoldField;
    // The suffix is the money type, so `addTelm1` works on field 7 and `addTelm2` on field 8.
    for (const auto& [name, how] : {std::pair{"addTelm", kAdd}, {"MinTelm", kRemove}, {"max", kMax}}) {
      win()
          ->widget(fmt::format("tishikuang.TXT.{}{}", name, money))
          ->on(rt::Click, {this, [this, field, how](rt::PointerEvent&) { change(field, how); }});
    }
  }
  win()->widget("tishikuang.TXT.OK")->on(rt::Click, {this, [this](rt::PointerEvent&) { submit(); }});
  Core::msg().addListener(M20344::kId, {this, &ForcesWarStakeWin::onStaked});
}

void ForcesWarStakeWin::openComplete() {
  // Read at each opening, since the role's level may have changed since the last one.
  allowance_ = XMLHelper::getData("InfluenceSystem_BettinCharacterBase", role()->level());
  text(kSilverField)->setText("0");
  text(kGoldField)->setText("0");
  Core::msg().sendAndListener(M10342::create(), M20342::kId, {this, &ForcesWarStakeWin::onState});
}

void ForcesWarStakeWin::onState(const rt::Ref<MessageVO>& received) {
  const M20342 reply = wire::reply<M20342>(received);
  const auto show = [this](int n, double value) { text(n)->setText(rt::toText(value)); };
  show(1, sumOf(reply.globalList, selectForces, forces::kMoneySilver));
  show(2, sumOf(reply.globalList, selectForces, forces::kMoneyGold));
  show(5, sumOf(reply.list, selectForces, forces::kMoneySilver));
  show(6, sumOf(reply.list, selectForces, forces::kMoneyGold));
  // The allowance spans the factions: a top of 1000 with 300 on one and 200 on another leaves 500.
  // `change` parses this text again, so it must remain a bare number.
  show(3, rt::toNumber(allowance_["Coin_Top"]) - totalOf(reply.list, forces::kMoneySilver));
  show(4, rt::toNumber(allowance_["Gold_Top"]) - totalOf(reply.list, forces::kMoneyGold));
}

void ForcesWarStakeWin::change(int field, int how) {
  const bool silver = field == kSilverField;
  const double amount = std::trunc(rt::toNumber(text(field)->text()));
  const double room = std::trunc(rt::toNumber(text(silver ? 3 : 4)->text()));
  const double step = rt::toInt(InfluenceConfig[silver ? "ShayinBaseCount" : "GoldBaseCount"]);
  const double balance = silver ? role()->silver() : role()->gold();
  Step next{amount, nullptr};
  if (how == kAdd) next = add(amount, room, step, balance, silver);
  if (how == kRemove) next = remove(amount, step, balance, silver);
  if (how == kMax) next.amount = most(room, step, balance);
  if (next.refusal) DisplayHelper::showInfoTxt(next.refusal);
  text(field)->setText(rt::toText(next.amount));
}

void ForcesWarStakeWin::submit() {
  const double silver = std::trunc(rt::toNumber(text(kSilverField)->text()));
  const double gold = std::trunc(rt::toNumber(text(kGoldField)->text()));
  // With both amounts at zero nothing is sent, but the window still closes.
  if (silver != 0 || gold != 0) {
    Core::msg().send(M10344::create(selectForces, gold, silver));
    text(kSilverField)->setText("0");
    text(kGoldField)->setText("0");
  }
  setVisible(false);
}

void ForcesWarStakeWin::onStaked(const rt::Ref<MessageVO>& received) {
  const M20344 reply = wire::reply<M20344>(received);
  if (reply.result == forces::kSuccess) {
    role()->silver = reply.shayin;
    role()->gold = reply.gold;
    role()->giftGold = reply.giftGold;
    Core::msg().send(M10342::create());
  }
  DisplayHelper::showInfoTxt(forcesText(M20344::msg, reply.result));
}

}  // namespace kesra::forceswar
