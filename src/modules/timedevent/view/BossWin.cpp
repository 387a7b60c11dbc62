/*
 * Runs the window and the scene of a boss event, for the world boss and the guild boss alike.
 * openInterface loads the event's config row, enters its scene and binds the widgets; after that
 * showState writes each boss state and updataMyInfo the player's own figures, which rely on the
 * maximum HP left by the last state. Clicks and the meeting with the boss leave as raised actions,
 * and nothing here sends a request itself. closeInterface takes the player's boost counts back and
 * disposes of the window.
 */
#include "modules/timedevent/view/BossWin.h"

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/display/Graph.h"
#include "engine/display/MovieClip.h"
#include "engine/display/StateImage.h"
#include "engine/utils/ValtekDebug.h"
#include "modules/timedevent/model/TimedEventNote.h"
#include "modules/timedevent/view/ActivityEvent.h"
#include "modules/timedevent/view/EventWindowHelpers.h"
#include "modules/timedevent/view/PromptHelp.h"
#include "res/preload/PreloadVO.h"
#include "runtime/text/TextBox.h"
#include "ui/icon/AddGoodsIconHelper.h"
#include "ui/tips/AddTipsHelp.h"
#include "ui/tips/TipsHelper.h"
#include "ui/utils/CountDownHelp.h"
#include "ui/utils/DisplayHelper.h"
#include "world/scene/GameScene.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/layer/SceneRole.h"
#include "world/scene/role/CurrentPlayer.h"
#include "world/scene/role/Monster.h"
#include "world/scene/role/Monsters.h"

namespace kesra::timedevent {
namespace {

constexpr char kRow[] = "bossWin.damgInfo.";
constexpr std::string_view kTopRows[] = {"firstDamageText", "secondDamageText", "forceDamageText"};

}  // namespace

// The callback runs after the base class has finished its own init, and is skipped if none was
// set.
void BossWin::init() {
  EventWin::init();
  if (func_) func_({});
}

rt::Rect BossWin::strip(double width) const { return {0, 0, width, FZObj::getInstance()->stageHeight}; }

void BossWin::openInterface(int type, const rt::Ref<BossState>& state) {
  activityType = type;
  // The scene, the icon and later the boss's position all come from this row, so it is loaded
  // before enterScene and kept until closeInterface clears it.
  bossConfigVO =
      XMLHelper::findData(type == kWorldBoss ? "BossSystem_BossConfig" : "UnionSystem_UnionBossConfigTemp", 1);
  enterScene(rt::toInt(bossConfigVO["Secen_ID"]));

  bindCommon();
  bossName_ = widget<rt::TextBox>("bossWin.bossName");
  levelText_ = widget<rt::TextBox>("bossWin.levelText");
  textMorale_ = widget<rt::TextBox>("bossWin.bossBlood.textMorale");
  bossBloodMC_ = widget<MovieClip>("bossWin.bossBlood.bossBloodMC");
  headIcon_ = widget<Graph>("bossWin.headIcon");
  activityIcon_ = widget<Graph>("bossWin.collTime.activityIcon");
  mapName_ = widget<rt::TextBox>("bossWin.collTime.mapName");
  qhAttack_ = widget<Button>("bossWin.qhAttack");
  intensifyCRI_ = widget<Button>("bossWin.intensifyCRI");
  damgInfo_ = widget<Graph>("bossWin.damgInfo");
  DisplayHelper::setPreLoad(PreloadVO::createVO(
      activityIcon_, "images/activity/" + rt::toText(bossConfigVO["Resources_Name"]), PreloadVO::kImage));
  AddTipsHelp::getInstance()->addTips(qhAttack_);
  AddTipsHelp::getInstance()->addTips(intensifyCRI_);
  // On touch builds the two boost buttons sit on either side of the stage's centre, 10 away from
  // it; subtracting the window's x turns the stage position into one inside the window. With a
  // stage 1000 wide, the window at 100 and a button 80 wide, middle is 400 and the buttons start
  // at 310 and 410.
  if (isTouchBuild()) {
    const double middle = FZObj::getInstance()->stageWidth / 2 - bossWin_->x();
    qhAttack_->setX(middle - qhAttack_->width() - 10);
    intensifyCRI_->setX(middle + 10);
  }
  if (type == kWorldBoss) {
    mapName_->setText("世界BOSS活动");
  } else {
    qhAttack_->setVisible(false);
    intensifyCRI_->setVisible(false);
    mapName_->setText("公会BOSS活动");
  }
  // The order of binding fixes the rank: these three rows take indices 0 to 2 in the three
  // parallel arrays and the seven numbered rows below take 3 to 9. Each row must add one entry to
  // every array, or names and damage would drift apart.
  for (const auto key : kTopRows) {
    const std::string row = kRow + std::string(key) + ".";
    rankNameArr.push_back(widget<rt::TextBox>(row + "playerName"));
    rankHitArr.push_back(widget<rt::TextBox>(row + "damageNum"));
    rankForceArr.push_back(widget<StateImage>(row + "beforeNameIcon"));
  }
  for (int i = 0; i < 7; ++i) {
    const std::string row = kRow + std::string("damageText.") + std::to_string(i) + ".";
    rankNameArr.push_back(widget<rt::TextBox>(row + "playerName"));
    rankHitArr.push_back(widget<rt::TextBox>(row + "damageNum"));
    rankForceArr.push_back(widget<StateImage>(row + "beforeNameIcon"));
  }
  // The ranking lets clicks through to the map; its buttons still take them.
  damgInfo_->setMouseEnabled(false);
  if (isWebBuild()) {
    minDamgInfo_ = widget<Graph>("bossWin.minDamgInfo");
    minDamgInfo_->setMouseEnabled(false);
    onClick(widget("bossWin.minDamgInfo.maxButton"), {this, [this] { showRanking(true); }});
    onClick(widget("bossWin.damgInfo.minButton"), {this, [this] { showRanking(false); }});
  }
  applyGate();
  onClick(widget("bossWin.collTime.getOut"), {this, [this] { raise(Action::kLeave, activityType); }});
  onClick(qhAttack_, {this, &BossWin::onAttackBoost});
  onClick(intensifyCRI_, {this, &BossWin::onCritBoost});
  onClick(widget("bossWin.revive.trueBTN"), {this, &BossWin::onPay});
  // The state may still be missing on opening; the boss is then placed by the first showModel that
  // brings one.
  if (state) showState(*state);
}

void BossWin::showModel(int type, const rt::Ref<BossState>& state) {
  if (type != kWorldBoss && type != kGuildBoss) return;
  if (state) showState(*state);
  setVisible(true);
}

void BossWin::showRanking(bool full) {
  damgInfo_->setVisible(full);
  // The small ranking is bound in web builds only, hence the check.
  if (minDamgInfo_) minDamgInfo_->setVisible(!full);
}

// Opens the boosts from the lowest VIP level whose row allows them. If the rows for levels 3, 4
// and 5 hold 0, 1 and 1 in Boss_Inspire, the gate is 4: a player at level 4 may boost, one at
// level 3 may not. The result in boostsOpen_ also decides whether later replies may rewrite the
// tips.
void BossWin::applyGate() {
  auto rows = XMLHelper::getRows("VipSystem_VipConfig");
  std::erase_if(rows, [](const rt::Value& row) { return rt::toInt(row["Boss_Inspire"]) != 1; });
  std::stable_sort(rows.begin(), rows.end(), [](const rt::Value& a, const rt::Value& b) {
    return rt::toNumber(a["Vip_Lv"]) < rt::toNumber(b["Vip_Lv"]);
  });
  // Without a row that opens them, nobody may boost.
  boostsOpen_ = !rows.empty() && role()->VIPlevel() >= (gateLevel_ = rt::toInt(rows.front()["Vip_Lv"]));
  qhAttack_->setDisabled(!boostsOpen_);
  intensifyCRI_->setDisabled(!boostsOpen_);
  if (boostsOpen_) {
    TipsHelper::setTips(qhAttack_, {"已强化攻击" + std::to_string(buyAttackNum) + "次"});
    TipsHelper::setTips(intensifyCRI_, {"已强化暴击" + std::to_string(buyCRINum) + "次"});
  } else {
    // gateLevel_ is assigned above only when a row is left, so without one the tip names no level.
    const std::string gate = rows.empty() ? "" : "VIP" + std::to_string(gateLevel_) + "级开启";
    TipsHelper::setTips(qhAttack_, {"增加全军攻击力", gate});
    TipsHelper::setTips(intensifyCRI_, {"增加全军暴击率", gate});
  }
}

void BossWin::placeBoss(const BossState& state) {
  const auto rows =
      XMLHelper::getDataByKey("MonsterSystem_EventMonsterTemp", {"Partner_ID", "Lv"}, {state.bossID, state.bossLv});
  if (rows.empty()) return;
  // Stored before the scene is checked, so showState can write the boss's name even when there are
  // no figures to place it among.
  bossXMLData = rows.front();
  const auto figures = SceneUtils::sceneRole();
  if (!figures) return;
  figures->removeMonster();
  monster_ = figures->addMonster();
  monster_->addMonsterByPartner(rt::toInt(bossXMLData["monster_id"]), 0, pointOfText(bossConfigVO["Boss_Location"]), 0);
  // Without a current player the boss still appears, but onBoss is not registered and no fight
  // starts from it.
  if (const auto player = figures->currentPlayer())
    monster_->setEnemy(player, {this, &BossWin::onBoss}, 100, BaseObject::TriggerMode::Continuous);
  AddMonsterTips::addMonsterTip(monster_, state.bossLv, state.bossSkillID, state.bossCurrentHp,
                                rt::toInt(bossXMLData["Partner_ID"]));
  if (const auto partner = XMLHelper::getRoleImg(rt::toInt(bossXMLData["Partner_ID"]))) {
    AddGoodsIconHelper::getInstance()->addGoodsIcon(headIcon_, partner->Partner_Icon64, {}, false, false);
  }
}

void BossWin::showState(const BossState& state) {
  // Only the first state places the boss; later ones just refresh the HP and texts, so the monster
  // and its trigger are not rebuilt on every reply.
  if (!shownOnce_) {
    shownOnce_ = true;
    placeBoss(state);
  }
  if (monster_) AddMonsterTips::setTipHp(monster_, state.bossCurrentHp);
  // updataMyInfo passes this on with the player's damage, so a state should be shown before the
  // player's own figures.
  bossMaxHp = state.bossHp;
  if (bossXMLData) bossName_->setText(rt::toText(bossXMLData["monster_name"]));
  levelText_->setText("Lv." + std::to_string(state.bossLv));
  textMorale_->setText(std::to_string(state.bossCurrentHp) + "/" + std::to_string(state.bossHp));
  bossBloodMC_->gotoAndStop(RankHelp::hpFrame(state.bossCurrentHp, state.bossHp));
  RankHelp::rankHelpFun(rankForceArr, rankNameArr, rankHitArr, state.paihangArr, state.bossHp, 0);
  countDown(state.countDown, {this, [this] { raise(Action::kRefresh, activityType); }});
}

void BossWin::updataMyInfo(const rt::Ref<Msg20181>& own) {
  // Figures that arrive during a fight are dropped, not kept for later, so the counts stay as they
  // were until the next reply.
  if (!own || isFight_ || !dic) return;
  backNum = own->buyBackNum;
  const auto damage = widget<rt::TextBox>("bossWin.damgInfo.myDamg");
  RankHelp::myRankHelpFun(damage, own->bossHurt, bossMaxHp, activityType == kWorldBoss ? 1 : 2);
  if (isWebBuild()) {
    RankHelp::myRankHelpFun(widget<rt::TextBox>("bossWin.minDamgInfo.myDamg"), own->bossHurt, bossMaxHp,
                            activityType == kWorldBoss ? 1 : 2);
  }
  buyAttackNum = own->buyAttackNum;
  buyCRINum = own->buyCriticalNum;
  if (boostsOpen_) {
    TipsHelper::setTips(qhAttack_, {"已强化攻击" + std::to_string(buyAttackNum) + "次"});
    TipsHelper::setTips(intensifyCRI_, {"已强化暴击" + std::to_string(buyCRINum) + "次"});
  }
  // The role's two counts belong to the world boss; a guild boss reply must leave them alone.
  if (activityType == kWorldBoss) {
    role()->worldBossAttackBuffNum = buyAttackNum;
    role()->worldBossCritBuffNum = buyCRINum;
  }
  if (own->isDead == Msg20181::kDead) onDeath(own->againTimer, strip(deadWin_ ? 300 : 200));
}

// Counts a successful purchase at once, without waiting for the player's next figures. With 2
// attack boosts bought, a reply of type 1 puts 3 in both the tip and the role; the next
// updataMyInfo overwrites that with the count it receives.
void BossWin::changeBuffTips(const Msg20183& bought) {
  if (!dic || !boostsOpen_ || bought.result != Msg20183::kBought) return;
  if (bought.type == 1) {
    TipsHelper::setTips(qhAttack_, {"已强化攻击" + std::to_string(++buyAttackNum) + "次"});
    role()->worldBossAttackBuffNum = buyAttackNum;
  } else if (bought.type == 2) {
    TipsHelper::setTips(intensifyCRI_, {"已强化暴击" + std::to_string(++buyCRINum) + "次"});
    role()->worldBossCritBuffNum = buyCRINum;
  }
}

void BossWin::onAttackBoost() {
  // The click handler stays attached while the gate is closed, so the disabled state is checked
  // here; the action itself is raised only from the prompt's callback.
  if (qhAttack_->disabled()) return;
  PromptHelp::getInstance()->upPrompt(PromptHelp::kAttackBoost, {this, [this](int) { raise(Action::kAttackBoost); }});
}

void BossWin::onCritBoost() {
  if (intensifyCRI_->disabled()) return;
  PromptHelp::getInstance()->upPrompt(PromptHelp::kCritBoost, {this, [this](int) { raise(Action::kCritBoost); }});
}

void BossWin::onPay() {
  if (activityType == kWorldBoss) {
    // Only this prompt also takes backNum, as last stored by updataMyInfo.
    PromptHelp::getInstance()->upPrompt(PromptHelp::kWorldBossRevive,
                                        {this, [this](int) { raise(Action::kWorldBossRevive); }}, reviveTimeLeft(),
                                        backNum);
  } else {
    PromptHelp::getInstance()->upPrompt(PromptHelp::kGuildBossRevive,
                                        {this, [this](int) { raise(Action::kGuildBossRevive); }}, reviveTimeLeft());
  }
}

// The fight is raised last, so its handler finds the interface hidden and the player halted with
// the view centred on them.
void BossWin::onBoss(int, int, int) {
  visibleUI(false);
  allowWalking(false);
  if (const auto player = SceneUtils::currentPlayer()) {
    player->stopMove();
    player->initPoint();
    if (const auto scene = SceneUtils::gameScene()) scene->centreOn(*player);
  }
  raise(Action::kFight, activityType);
}

void BossWin::setTargetsEnabled(bool enabled) {
  if (!monster_) return;
  // Both flags change together, because children can take the mouse even when their parent does
  // not.
  monster_->setMouseEnabled(enabled);
  monster_->setMouseChildren(enabled);
}

void BossWin::visibleUI(bool shown) {
  if (dic) setSceneMode(shown);
}

void BossWin::closeInterface(int) {
  // A window already hidden or without widgets is left alone, so a second call does nothing.
  if (!dic || !visible()) return;
  // The boosts must not outlast the event, so the role's counts return to zero here.
  role()->worldBossAttackBuffNum = 0;
  role()->worldBossCritBuffNum = 0;
  setVisible(false);
  // Countdowns stop before disposal, as their callback would otherwise still raise a refresh for a
  // closed window.
  stopCountdowns();
  bossConfigVO = {};
  BaseWin::dispose();
}

}  // namespace kesra::timedevent
