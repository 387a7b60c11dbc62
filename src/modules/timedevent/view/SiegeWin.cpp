/*
 * Runs the siege window from the server's messages: it places one wave of monster groups in the
 * scene, keeps their HP current and starts a fight when the player reaches one. openInterface
 * binds the widgets first, and both it and showModel pass a state to applyState, which either
 * holds the player back until the wave arrives or places the wave at once. Updates that come
 * without the window's widgets are dropped, and some also wait out a fight. closeInterface undoes
 * what the window left in the role data and stops the countdowns before it disposes of itself.
 */
#include "modules/timedevent/view/SiegeWin.h"

#include <algorithm>
#include <cmath>

#include "data/model/ClientConfigVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/display/Graph.h"
#include "engine/display/StateImage.h"
#include "engine/utils/ValtekDebug.h"
#include "modules/timedevent/model/TimedEventNote.h"
#include "modules/timedevent/view/ActivityEvent.h"
#include "modules/timedevent/view/PromptHelp.h"
#include "runtime/display/InputEvents.h"
#include "runtime/text/TextBox.h"
#include "ui/tips/AddTipsHelp.h"
#include "ui/tips/TipsHelper.h"
#include "ui/utils/CountDownHelp.h"
#include "world/scene/GameScene.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/layer/SceneRole.h"
#include "world/scene/role/CurrentPlayer.h"
#include "world/scene/role/Monster.h"
#include "world/scene/role/Monsters.h"

namespace kesra::timedevent {
namespace {

constexpr std::string_view kTopRows[] = {"firstDamageText", "secondDamageText", "forceDamageText"};
// The order fixes the index shared by scoreRows_ and scoreX_, and so the order in which
// updataForce passes them on.
constexpr std::string_view kScoreRows[] = {"cuiWan", "jiangWan", "xuanWan"};

/// Multiplied before it is divided: 29 of 100 HP have lost 71.
int lostPercent(const SiegeBossVO& boss) {
  // A maximum of zero counts as fully lost, which also avoids dividing by it. Below, the remaining
  // share is rounded down, so the loss rounds up: 199 of 1000 HP leaves 19 percent and gives 81.
  if (boss.bossHp <= 0) return 100;
  return 100 - static_cast<int>(std::floor(static_cast<double>(boss.bossCurrentHp) * 100 / boss.bossHp));
}

}  // namespace

void SiegeWin::init() {
  EventWin::init();
  if (func_) func_({});
}

// The strip at the left edge holds the player both before a wave arrives and after a death.
rt::Rect SiegeWin::startStrip() { return {0, 0, 200, FZObj::getInstance()->stageHeight}; }

void SiegeWin::openInterface(const rt::Ref<Msg20199>& state) {
  enterScene(rt::toInt(XMLHelper::findData("SiegeSystem_SiegeConfig", 1)["Secen_ID"]));
  bindCommon();
  mapName_ = widget<rt::TextBox>("bossWin.collTime.mapName");
  qhAttack_ = widget<Button>("bossWin.qhAttack");
  qhAttack_->setVisible(false);
  AddTipsHelp::getInstance()->addTips(qhAttack_);
  widget<Graph>("bossWin.damgInfo")->setMouseEnabled(false);
  if (isWebBuild()) {
    widget<Graph>("bossWin.minDamgInfo")->setMouseEnabled(false);
    onClick(widget("bossWin.damgInfo.minButton"), {this, [this] {
                                                     widget("bossWin.damgInfo")->setVisible(false);
                                                     widget("bossWin.minDamgInfo")->setVisible(true);
                                                   }});
    onClick(widget("bossWin.minDamgInfo.maxButton"), {this, [this] {
                                                        widget("bossWin.damgInfo")->setVisible(true);
                                                        widget("bossWin.minDamgInfo")->setVisible(false);
                                                      }});
  }
  // The three vectors grow together, so one index means the same row in each.
  const auto row = [this](const std::string& key) {
    rankNameArr.push_back(widget<rt::TextBox>(key + ".playerName"));
    rankHitArr.push_back(widget<rt::TextBox>(key + ".damageNum"));
    rankForceArr.push_back(widget<StateImage>(key + ".beforeNameIcon"));
  };
  // The three named rows come first, then the seven numbered ones, which makes ten in rank order:
  // index 3 is damageText.0.
  for (const auto key : kTopRows) row("bossWin.damgInfo." + std::string(key));
  for (int i = 0; i < 7; ++i) row("bossWin.damgInfo.damageText." + std::to_string(i));
  onClick(widget("bossWin.collTime.getOut"), {this, [this] { raise(Action::kLeave, kSiege); }});
  onClick(widget("bossWin.revive.trueBTN"),
          {this, [this] {
             // The time left is read at the click, not when the window opens, so the price fits
             // the remaining wait. The siege price has no tiers, so no purchase count is passed.
             PromptHelp::getInstance()->upPrompt(
                 PromptHelp::kSiegeRevive, {this, [this](int) { raise(Action::kSiegeRevive); }}, reviveTimeLeft());
           }});
  onClick(qhAttack_, {this, [this] { raise(Action::kSiegeBuff); }});
  on(rt::Click,
     {this,
      [](rt::PointerEvent& event) {
        if (const auto clicked = event.target().as<rt::Node>()) ValtekDebug::log("siege", clicked->name());
      }},
     {.capture = true});
  // This has to follow the binding above, because placing a wave writes to mapName_.
  if (state) applyState(*state);
  for (std::size_t f = 0; f < 3; ++f) {
    scoreRows_[f] = widgets<StateImage>("bossWin." + std::string(kScoreRows[f]) + ".fenShuImg");
    for (const auto& image : scoreRows_[f]) {
      // The starting x of each digit is kept because updataForce hands these positions over along
      // with the images.
      scoreX_[f].push_back(image->x());
      image->setVisible(false);
    }
    // Until scores arrive, each faction shows just its first digit.
    if (!scoreRows_[f].empty()) scoreRows_[f].front()->setVisible(true);
  }
}

void SiegeWin::showModel(const rt::Ref<Msg20199>& state) {
  if (state) applyState(*state);
  setVisible(true);
}

void SiegeWin::applyState(const Msg20199& state) {
  // The wave is stored before the branch because, with a countdown running, onWaveArrived places
  // it later from these members. A newer state replaces it in the meantime.
  pendingBosses_ = state.currentMonsterArr;
  pendingWave_ = state.currentNum;
  if (state.currentMonsterDownTime > 0) {
    if (const auto player = SceneUtils::currentPlayer()) player->initPoint();
    confine(startStrip());
    if (!waveTime_) waveTime_ = rt::make<CountDownHelp>();
    timeOver_->setVisible(true);
    waveTime_->deadCountDownStartFun(timeOver_, state.currentMonsterDownTime, {this, &SiegeWin::onWaveArrived}, 2);
  } else {
    confine(std::nullopt);
    placeWave(pendingBosses_, pendingWave_);
  }
  countDown(state.currentTime, {this, [this] { raise(Action::kRefresh, Action::kSiegeRanking); }},
            {this, [this] { raise(Action::kRefresh, Action::kSiegeState); }});
}

void SiegeWin::onWaveArrived() {
  // The countdown can end when the window's widgets are gone.
  if (!dic) return;
  if (const auto parent = timeOver_->parent()) {
    if (const auto digits = parent->getChildByName("reviveSpr")) parent->removeChild(digits);
  }
  confine(std::nullopt);
  placeWave(pendingBosses_, pendingWave_);
}

// Brings the groups in the scene into line with the bosses of a state. It can be repeated for the
// same wave: living groups stay where they are and are updated, dead ones go and missing ones are
// added.
void SiegeWin::placeWave(const std::vector<rt::Ref<SiegeBossVO>>& bosses, int wave) {
  const auto figures = SceneUtils::sceneRole();
  // A new wave discards the groups of the old one. The figures and groups_ are emptied together,
  // so that no entry outlives its figure.
  if (wave != wave_) {
    wave_ = wave;
    if (figures) figures->clear();
    groups_.clear();
  }
  mapName_->setText("当前第" + std::to_string(wave) + "波怪物");
  const auto rows = XMLHelper::getDataByKey("SiegeSystem_SiegeMonsterData", {"Order"}, {wave});
  // During a fight the groups are neither added nor updated.
  if (rows.empty() || isFight_) return;
  for (const auto& boss : bosses) {
    for (const rt::Value& row : rows) {
      // A boss gets a group only if the table lists its id for this wave.
      if (rt::toInt(row["id"]) != boss->bossRoleId) continue;
      // Groups are recognised by the role id in their attached boss, so each group in groups_ must
      // carry one; addGroup sets it.
      const auto found = std::ranges::find_if(groups_, [&boss](const rt::Ref<Monsters>& group) {
        return group->obj().as<SiegeBossVO>()->bossRoleId == boss->bossRoleId;
      });
      if (found != groups_.end()) {
        if (boss->bossCurrentHp <= 0) {
          if (figures) figures->remove(*found);
          groups_.erase(found);
        } else {
          // The tip takes the HP itself, the bar the lost percentage: 40 of 160 HP left gives the
          // bar 75. The new boss object then replaces the old one on the group.
          AddMonsterTips::setTipHp(*found, boss->bossCurrentHp);
          if (!(*found)->getMonsterInstanceList().empty()) {
            (*found)->getMonsterInstanceList().front()->setHP(lostPercent(*boss));
          }
          (*found)->setObj(rt::Value(boss));
        }
      } else if (boss->bossCurrentHp > 0) {
        // A boss that is already dead and has no group gets none.
        addGroup(row, boss);
      }
    }
  }
}

void SiegeWin::addGroup(const rt::Value& row, const rt::Ref<SiegeBossVO>& boss) {
  const auto figures = SceneUtils::sceneRole();
  if (!figures) return;
  const int battleData = rt::toInt(row["BattleData_ID"]);
  const auto group =
      figures->addMonster(battleData, pointOfText(row["Partner_Location"]), rt::toInt(row["Move_Scope"]));
  // Without a player in the scene the group still appears, but nothing is set to call onGroup for
  // it.
  if (const auto player = figures->currentPlayer()) {
    group->setEnemy(player, {this, &SiegeWin::onGroup}, 100, BaseObject::TriggerMode::Continuous, boss->bossRoleId);
  }
  group->setObj(rt::Value(boss));
  if (!group->getMonsterInstanceList().empty()) {
    const auto& first = group->getMonsterInstanceList().front();
    first->addHP();
    first->setHP(lostPercent(*boss));
    AddMonsterTips::addMonsterTip(first, boss->bossLv, boss->bossSkillID, boss->bossCurrentHp, battleData);
  }
  group->autoMove();
  // Being listed here is what lets placeWave find the group again and setTargetsEnabled reach it.
  groups_.push_back(group);
}

// Reaching a group hides the interface, halts the player and asks for the fight against that boss
// in the current wave.
void SiegeWin::onGroup(int, int, int backID) {
  visibleUI(false);
  if (const auto player = SceneUtils::currentPlayer()) {
    player->stopMove();
    player->initPoint();
    // Centring comes last so that it uses the position the player has after initPoint.
    if (const auto scene = SceneUtils::gameScene()) scene->centreOn(*player);
  }
  rt::ValueMap fight;
  fight.set("monsterID", backID);
  fight.set("round", wave_);
  raise(Action::kFight, kSiege, 0, std::move(fight));
}

void SiegeWin::setTargetsEnabled(bool enabled) {
  for (const auto& group : groups_) {
    group->setMouseEnabled(enabled);
    group->setMouseChildren(enabled);
  }
}

void SiegeWin::visibleUI(bool shown) {
  if (dic) setSceneMode(shown);
}

void SiegeWin::updataMyInfo(const Msg20201& own) {
  if (!dic || isFight_) return;
  // Each buff type has its own field in the role. A type missing from the message keeps its
  // earlier value, and of two entries with the same type the later one counts.
  for (const SiegeBuff& buff : own.buffArr) {
    if (buff.type == SiegeBuff::kAttack) role()->siegeAttackHurt = buff.value;
    if (buff.type == SiegeBuff::kTechnique) role()->siegeTecHurt = buff.value;
    if (buff.type == SiegeBuff::kCrit) role()->siegeCritHurt = buff.value;
  }
  RankHelp::myRankHelpFun(widget<rt::TextBox>("bossWin.damgInfo.myDamg"), static_cast<double>(own.hurtHp), 0, 3);
  if (isWebBuild()) {
    RankHelp::myRankHelpFun(widget<rt::TextBox>("bossWin.minDamgInfo.myDamg"), static_cast<double>(own.hurtHp), 0, 3);
  }
  // A dead player is held in the same strip as one waiting for a wave.
  if (own.isDead == Msg20201::kDead) onDeath(own.deadDownTime, startStrip());
}

void SiegeWin::updataRank(const Msg20200& ranking) {
  if (dic) RankHelp::rankHelpFun(rankForceArr, rankNameArr, rankHitArr, ranking.paihangArr, 0, 1);
}

void SiegeWin::updataForce(const Msg20200& ranking) {
  if (!dic) return;
  ForceHelp::updateForceData(scoreRows_[0], scoreRows_[1], scoreRows_[2], ranking.forceArr, scoreX_[0], scoreX_[1],
                             scoreX_[2]);
}

void SiegeWin::changeBuff(const rt::Ref<Msg30238>& push, bool shown) {
  if (!dic) return;
  // No push means the offer is over, whatever `shown` says. With a push, a false `shown` or an
  // empty list leaves the button as it is.
  if (!push) {
    raise(Action::kAfterBuff);
    qhAttack_->setVisible(false);
    return;
  }
  if (!shown || push->buffList.empty()) return;
  const SiegeBuff& last = push->buffList.back();
  // The value is in thousandths of a percent and the division drops the rest: 15500 reads as 15.
  const std::string percent = std::to_string(last.value / 1000);
  TipsHelper::setTips(qhAttack_,
                      {"斗志激发", "增加上阵伙伴" + percent + (last.type == SiegeBuff::kCrit ? "%暴击率" : "%攻击力")});
  qhAttack_->setVisible(true);
}

void SiegeWin::closeInterface() {
  // A second call, or one on a hidden window, does nothing.
  if (!dic || !visible()) return;
  // The bonuses live in the role data, which outlasts the window, so they are zeroed here.
  role()->siegeAttackHurt = 0;
  role()->siegeCritHurt = 0;
  role()->siegeTecHurt = 0;
  setVisible(false);
  stopCountdowns();
  if (waveTime_) waveTime_->clearAll();
  waveTime_ = nullptr;
  BaseWin::dispose();
}

}  // namespace kesra::timedevent
