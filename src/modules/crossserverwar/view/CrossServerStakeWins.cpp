/*
 * Runs the window for staking on a player and the one listing the stakes made. In the first, the
 * panels report hovering and choice as events that rise to the window, which shows the tips and
 * keeps the chosen player. Its controls stay locked from opening until setCurrentNum brings the
 * total already staked, which the limits are computed from. In the second, each list reply
 * rebuilds the rows and totals and decides whether the collect button is live. Steps, caps and
 * payout rate come from the configuration sheets.
 */
#include "modules/crossserverwar/view/CrossServerStakeWins.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "mdata/Core.h"
#include "modules/crossserverwar/model/BracketState.h"
#include "modules/crossserverwar/model/CrossServerText.h"
#include "modules/crossserverwar/view/components/FightPanel.h"
#include "modules/crossserverwar/view/components/PlayerInfoTips.h"
#include "res/icon/IconHelper.h"
#include "runtime/display/InputEvents.h"
#include "runtime/text/Markup.h"
#include "ui/list/ListPanel.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/InfoText.h"
#include "ui/win/WinInstance.h"

namespace kesra::crossserverwar {
namespace {

constexpr char kBetting[] = "ServersBattle_BettingConfig";
constexpr char kCaps[] = "ServersBattle_BettinCharacterBase";
constexpr char kStakeSkins[] = "MonsterSystem_Partner_Skin";
// The sheet's payout rate is counted in parts of this unit, so a rate of 100000 pays back exactly
// the stake.
constexpr double kRateUnit = 100000;
constexpr char kSelect[] = "select";

double stakeStep() { return rt::toInt(XMLHelper::getData(kBetting, 1)["ShayinBase_IncreaseCount"]); }
double payoutRate() { return rt::toInt(XMLHelper::getData(kBetting, 1)["CoinsRankBonus"]); }
// The cap depends on the player's level, so it is looked up at each use and follows a level gained
// while the window exists.
double stakeCap() {
  return rt::toInt(XMLHelper::findDataByKey(kCaps, {"Character_Lv"}, {role()->level()})["Coin_Top"]);
}

// Reads the digits as base 16, so "12F019" becomes 0x12F019. Text that does not start with a hex
// number gives 0.
std::uint32_t colourOfRank(const std::string& hex) {
  return static_cast<std::uint32_t>(std::strtoul(hex.c_str(), nullptr, 16));
}

}  // namespace

// The panel knows nothing of its window: it sends bubbling events from its node, and the window
// listens for them at its root. The tips event reads player_ when it fires, so it carries the
// player of the latest setData.
UserInfoPanelProxy::UserInfoPanelProxy(const rt::Ref<rt::Node>& panel) : g(panel) {
  playerImageBg_ = childNamed(g, "playerImageBg").as<StateImage>();
  g->on(PlayerInfoTips::showingEvent(),
        {this, [this](rt::PointerEvent&) { g->dispatch(rt::DataEvent(SHOW_PLAYER_TIPS, rt::Value(player_), true)); }});
  g->on(rt::RollOut, {this, [this](rt::PointerEvent&) { g->dispatch(rt::DataEvent(HIDE_PLAYER_TIPS, {}, true)); }});
  g->on(rt::Click, {this, [this](rt::PointerEvent&) { select(); }});
}

void UserInfoPanelProxy::setData(const rt::Ref<ServerBattleBasePlayer>& player) {
  player_ = player;
  setDataOf(g, rt::Value(player));
  const auto portrait = childNamed(g, "playerImage");
  if (portrait) IconHelper::setIcon("", portrait);
  if (!player) return;
  const auto& who = player->BC;
  // The portrait's file name uses the Partner_ID of the skin row found by monsterId, not monsterId
  // itself. Without such a row no portrait file is loaded.
  const rt::Value skin = XMLHelper::findDataByKey(kStakeSkins, {"IsSkin_Partner_ID"}, {who->monsterId});
  if (portrait && !skin.isNone()) {
    IconHelper::setIcon(ConfigVO::getIconPersonal() + "cRole" + rt::toText(skin["Partner_ID"]) + ".jpg", portrait);
  }
  // Every part is looked up on its own and may be absent from the layout; a missing one is skipped
  // and the others are still filled.
  if (const auto name = childNamed(g, "PlayName").as<TextField>()) {
    name->setHtmlText(nameInQuality(who->quality, who->roleName));
  }
  if (const auto level = childNamed(g, "PlayLv").as<TextField>()) level->setText(fmt::format("Lv.{}", who->roleLv));
  if (const auto title = childNamed(g, "PlayChenghao").as<TextField>()) {
    const auto rank = XMLHelper::getRoleTitle(who->militaryRank);
    // The name is escaped because the field parses markup; a character such as "<" in it would
    // otherwise be read as a tag. A rank without a title row leaves the field empty.
    title->setHtmlText(rank ? rt::inColor(colourOfRank(rank->Rank_Color), rt::escapeMarkup(rank->Rank_Name)) : "");
  }
  if (const auto origin = childNamed(g, "PlayLaiYuan").as<TextField>()) origin->setText(player->platName());
}

// Besides clicks, openComplete calls this to preselect a panel. The panel lights only itself;
// onSelect answers the event by unselecting the others.
void UserInfoPanelProxy::select() {
  if (playerImageBg_) playerImageBg_->selectState("1");
  g->dispatch(rt::Event(kSelect, true));
}

void UserInfoPanelProxy::unselect() {
  if (playerImageBg_) playerImageBg_->selectState("0");
}

void CrossServerWarStakeWin::build() {
  field_ = win()->widget<TextField>("Yazhu.GoldCount");
  // With digits only, a typed amount can have neither a sign nor a fraction.
  field_->setRestrict("1234567890");
  DisplayHelper::replaceOnTap(field_);
  chosenName_ = win()->widget<TextField>("Yazhu.PlayName");
  submit_ = win()->widget<Button>("Yazhu.OK");
  for (const auto& panel : win()->widgets("Yazhu.NeiRong")) panels_.push_back(rt::make<UserInfoPanelProxy>(panel));
  tips_ = rt::make<PlayerInfoTips>();
  tips_->init("YazhuTips", win()->dic);
  // The panel events end here and do not travel on to nodes above the window. An event without
  // data passes a null player to the tips.
  win()->on(SHOW_PLAYER_TIPS, {this, [this](rt::Event& event) {
                                 event.stopPropagation();
                                 const auto* shown = dynamic_cast<rt::DataEvent*>(&event);
                                 tips_->showTips(nullptr, shown ? shown->data.as<ServerBattleBasePlayer>() : nullptr);
                               }});
  win()->on(HIDE_PLAYER_TIPS, {this, [this](rt::Event& event) {
                                 event.stopPropagation();
                                 tips_->hideTips();
                               }});
  win()->on(kSelect, {this, &CrossServerWarStakeWin::onSelect});
  win()->widget("close")->on(rt::Click, {this, [this](rt::PointerEvent&) { setVisible(false); }});
  win()->widget("Yazhu.addTelm")->on(rt::Click, {this, [this](rt::PointerEvent&) { onAdd(); }});
  win()->widget("Yazhu.MinTelm")->on(rt::Click, {this, [this](rt::PointerEvent&) { onMinus(); }});
  win()->widget("Yazhu.max")->on(rt::Click, {this, [this](rt::PointerEvent&) { onMax(); }});
  submit_->on(rt::Click, {this, [this](rt::PointerEvent&) { onSubmit(); }});
  field_->setText(kOpeningAmount);
}

// Stake data and site are set together and before the window is shown, because openComplete fills
// the panels from the former and onSubmit sends the latter. A body of another type keeps both.
void CrossServerWarStakeWin::showWith(const rt::Value& body) {
  if (const auto kept = body.as<StakeBody>()) {
    stakeData = kept;
    site = kept->point;
  }
  setVisible(true);
}

void CrossServerWarStakeWin::openComplete() {
  field_->setText(kOpeningAmount);
  Core::msg().send(M10356::create());
  // The limits are unknown until the total arrives, so input is locked even when there is no stake
  // data to show.
  setInert(true);
  if (!stakeData) return;
  for (std::size_t n = 0; n < panels_.size(); ++n) {
    // Panels beyond the number of players get a null player: with one player, the second panel is
    // given none.
    panels_[n]->setData(n < stakeData->playerinfo.size() ? stakeData->playerinfo[n] : nullptr);
  }
  // Choosing the first player through select() also sets selectData and the name field by way of
  // onSelect. It is called directly, so the mouse lock does not stop it.
  if (!panels_.empty() && panels_.front()->player()) panels_.front()->select();
}

void CrossServerWarStakeWin::setInert(bool inert) {
  // The close button stays live, so that a window whose total never comes can still be left.
  for (const char* key : {"Yazhu.OK", "Yazhu.GoldCount", "Yazhu.max", "Yazhu.addTelm", "Yazhu.MinTelm"}) {
    win()->widget(key)->setMouseEnabled(!inert);
  }
  for (const auto& panel : panels_) panel->g->setMouseEnabled(!inert);
}

// The total is kept even before the layout is built. With a cap of 50000 and a step of 10000, a
// total of 30000 leaves 10000 beyond the next step and the button is live; a total of 40000 leaves
// 0 and turns it off.
void CrossServerWarStakeWin::setCurrentNum(double total) {
  currentNum_ = total;
  if (!built()) return;
  // This must come before the button's own settings, because it turns the mouse on for the submit
  // button as well.
  setInert(false);
  const bool room = stakeCap() - currentNum_ - stakeStep() > 0;
  submit_->setDisabled(!room);
  submit_->setMouseEnabled(room);
}

void CrossServerWarStakeWin::onSelect(rt::Event& event) {
  event.stopPropagation();
  for (const auto& panel : panels_) {
    // The panel dispatches from its own node, so the event's target identifies the chosen panel.
    if (panel->g == event.target().as<rt::Node>()) {
      selectData = panel->player();
      if (selectData) chosenName_->setHtmlText(nameInQuality(selectData->BC->quality, selectData->BC->roleName));
    } else {
      panel->unselect();
    }
  }
}

double CrossServerWarStakeWin::amount() const {
  const std::string typed = field_->text();
  // An emptied field counts as 0, so the plus button then starts from one step.
  return typed.empty() ? 0 : std::floor(rt::toNumber(typed));
}

void CrossServerWarStakeWin::setAmount(double value) { field_->setText(rt::toText(value)); }

void CrossServerWarStakeWin::onAdd() {
  const double step = stakeStep(), cap = stakeCap(), balance = role()->silver(), typed = amount();
  // The total already staked counts against the cap. With a cap of 50000, a total of 20000 and a
  // step of 10000, a typed 20000 leaves exactly 0 and may rise to 30000; the next press gives
  // -10000 and is refused.
  if (cap - currentNum_ - step - typed < 0) return void(DisplayHelper::showInfoTxt("已经最大下注"));
  if (typed + step > balance) return void(DisplayHelper::showInfoTxt("沙银不足"));
  setAmount(typed + step);
}

void CrossServerWarStakeWin::onMinus() {
  const double step = stakeStep(), typed = amount();
  // The amount never goes below zero: with a step of 10000, 15000 falls to 5000 and then to 0.
  typed - step > 0 ? setAmount(typed - step) : field_->setText("0");
}

void CrossServerWarStakeWin::onMax() {
  const double step = stakeStep(), room = stakeCap() - currentNum_, balance = role()->silver();
  if (room <= 0) return void(DisplayHelper::showInfoTxt("今日下注已满"));
  if (balance < step) return void(DisplayHelper::showInfoTxt("沙银不足"));
  const double most = std::min(room, balance);
  // The smaller of room and balance is cut to whole steps: room 35000, balance 28000 and step
  // 10000 give 20000. A step of 0 would divide by zero, so the plain limit is used then.
  setAmount(step > 0 ? std::floor(most / step) * step : most);
}

void CrossServerWarStakeWin::onSubmit() {
  if (submit_->disabled()) return;
  const double typed = amount();
  // An amount that a word cannot hold would reach the server as another stake: it is not sent.
  if (typed <= 0 || typed > std::numeric_limits<std::uint32_t>::max()) return;
  // Without a chosen player the request carries 0 as the player's id.
  const int backed = selectData ? selectData->csfid : 0;
  Core::msg().send(M10328::create(site, backed, static_cast<std::uint32_t>(typed)));
  setVisible(false);
}

void CrossServerWarMyStakeWin::build() {
  collect_ = win()->widget<Button>("yazhu.OK");
  const auto rows = win()->widgets("yazhu.NeiRong");
  const auto home = rows.at(0)->parent();
  list_ = ListPanel::bind(rows, {.onItemInitCall = {this, &CrossServerWarMyStakeWin::fillRow}});
  home->addChild(list_);
  for (const char* key : {"close", "yazhu.close"}) {
    win()->widget(key)->on(rt::Click, {this, [this](rt::PointerEvent&) { setVisible(false); }});
  }
  collect_->on(rt::Click, {this, [this](rt::PointerEvent&) {
                             // The button is turned off at once, so a second press cannot send
                             // another request while the first is on its way. The next
                             // updateStakes decides whether it becomes live again.
                             if (collect_->disabled()) return;
                             Core::msg().send(M10355::create());
                             collect_->setDisabled(true);
                             collect_->setMouseEnabled(false);
                           }});
}

void CrossServerWarMyStakeWin::openComplete() { Core::msg().send(M10327::create()); }

// At a rate of 150000, a stake of 10000 wins 10000 * 150000 / 100000 = 15000.
double CrossServerWarMyStakeWin::winnings(double staked) { return staked * payoutRate() / kRateUnit; }

// Sites are numbered through the rounds, and each limit is the last site of its round: 16 is still
// "16强", 17 is "8强", 25 is "4强", 29 is "2强" and 31 is "冠军".
std::string CrossServerWarMyStakeWin::roundText(int site) {
  if (site <= 16) return "16强";
  if (site <= 24) return "8强";
  if (site <= 28) return "4强";
  if (site <= 30) return "2强";
  return "冠军";
}

// The stake holds only the player's id, so the name comes from allPlayerArr, which updatePlayers
// must have filled; an id not found there leaves the brackets empty. A stake neither won nor lost
// gets no outcome text.
std::string CrossServerWarMyStakeWin::stakeLine(const StakeInfo& stake) const {
  std::string name;
  for (const auto& player : allPlayerArr) {
    if (player->csfid == stake.cid) {
      name = nameInQuality(player->BC->quality, player->BC->roleName);
      break;
    }
  }
  std::string line = fmt::format("下注【{}】{} 沙银", name, rt::toText(stake.stakeNum));
  if (stake.result == StakeInfo::kWon) {
    line += "，<font color='#12F019'>赢取了" + rt::toText(winnings(stake.stakeNum)) + "沙银</font>";
  } else if (stake.result == StakeInfo::kLost) {
    line += fmt::format(",<font color='#FF0000'>损失{}沙银</font>", rt::toText(stake.stakeNum));
  }
  return line;
}

void CrossServerWarMyStakeWin::updateStakes(const M20327& reply) {
  // A hidden window ignores the reply, since openComplete asks for the stakes anew.
  if (!built() || !shown()) return;
  list_->setData(reply.list);
  double staked = 0, toCollect = 0;
  for (const auto& stake : reply.list) {
    staked += stake->stakeNum;
    if (stake->result == StakeInfo::kWon && stake->pick == StakeInfo::kToCollect) {
      // The sum is cut to a whole number after each stake, not once at the end: two winnings of
      // 1.5 go 1, then 2.5 cut to 2, and not 3. Won stakes that are not waiting to be collected
      // are left out.
      toCollect = std::trunc(toCollect + winnings(stake->stakeNum));
    }
  }
  win()->widget<TextField>("yazhu.Top.shayin1")->setText(rt::toText(staked));
  win()->widget<TextField>("yazhu.Top.shayin2")->setText(rt::toText(toCollect));
  win()->widget<TextField>("yazhu.Top.changci")->setText(std::to_string(reply.list.size()));
  collect_->setDisabled(toCollect <= 0);
  collect_->setMouseEnabled(toCollect > 0);
}

void CrossServerWarMyStakeWin::updateCollected(const M20355& reply) {
  DisplayHelper::showInfoTxt(reply.getMessage());
  role()->silver = reply.silver;
  // The list is fetched again instead of edited here, so the rows, the sum and the button all
  // follow the server's state after the collection.
  if (shown()) Core::msg().send(M10327::create());
}

void CrossServerWarMyStakeWin::fillRow(const rt::Ref<ListPanelItem>& cell) {
  const auto stake = cell->getData().as<StakeInfo>();
  if (!stake) return;
  if (const auto round = cell->part<TextField>("BattleCount")) round->setText(roundText(stake->site) + "赛");
  if (const auto line = cell->part<TextField>("PlayName")) line->setHtmlText(stakeLine(*stake));
}

}  // namespace kesra::crossserverwar
