/*
 * Runs the island war from the approach to the barrier band through the queue and the fight to the
 * return. Reaching the band raises the join, updataAttackRankInfo shows the opponents, attack
 * raises the fight, jumpScene changes the scene in both directions and updataWinOrLose puts the
 * player back in place. attacker_ decides the side throughout: strip, icons, retreat and rankings.
 * isFight_, set through setSceneMode, holds back ranking updates and chooses where the boost icons
 * stand. The updata methods do nothing without dic, that is without a built window.
 */
#include "modules/timedevent/view/IslandWin.h"

#include <algorithm>
#include <random>

#include "data/model/ClientConfigVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/display/Graph.h"
#include "engine/display/MovieClip.h"
#include "engine/display/StateImage.h"
#include "modules/timedevent/model/TimedEventNote.h"
#include "modules/timedevent/view/ActivityEvent.h"
#include "modules/timedevent/view/EventWindowHelpers.h"
#include "modules/timedevent/view/HitRectangle.h"
#include "modules/timedevent/view/PromptHelp.h"
#include "res/preload/PreloadVO.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextBox.h"
#include "ui/icon/AddGoodsIconHelper.h"
#include "ui/motion/TweenChainAnimation.h"
#include "ui/tips/AddTipsHelp.h"
#include "ui/tips/TipsHelper.h"
#include "ui/utils/CountDownHelp.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/ScreenClass.h"
#include "world/scene/GameScene.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/layer/SceneMove.h"
#include "world/scene/layer/SceneRole.h"
#include "world/scene/role/CurrentPlayer.h"

namespace kesra::timedevent {
namespace {

constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x12F019;
constexpr double kStripHeight = 650;
/// How far a fight's icons stand in from the stage's left and right edges, as on the 1250 wide design screen.
constexpr double kFightIconLeft = 100, kFightIconRight = 115;
/// The fight window's power plates stand 30/650 of the stage's height below its top and are 52 high (twice on the wide
/// screen); the icons stand under them by as much as their glow spreads.
constexpr double kFightPlateTop = 30, kFightPlateHeight = 52, kFightIconGap = 24;

/// A third of red, green and blue in each, alpha unchanged.
rt::ColorMatrixFilter grey() {
  // Red 90, green 150 and blue 60 all become 100, so a coloured icon keeps its average brightness.
  constexpr double third = 1.0 / 3;
  return {{third, third, third, 0, 0, third, third, third, 0, 0, third, third, third, 0, 0, 0, 0, 0, 1, 0}};
}

rt::GlowFilter glowOf(std::uint32_t colour) {
  return {.color = colour, .alpha = 1, .blurX = 30, .blurY = 30, .strength = 1.5, .quality = 3};
}

/// The lowest VIP level of the rows that open the column; 0 without one.
int lowestVip(std::string_view column) {
  // -1 means that no row was found yet, which keeps a real level 0 apart from it. Open rows at 5,
  // 3 and 7 give 3. Without an open row the result is 0, a level that every player from VIP 0 up
  // reaches.
  int lowest = -1;
  for (const rt::Value& row : XMLHelper::getRows("VipSystem_VipConfig")) {
    if (rt::toInt(row[column]) != 1) continue;
    const int level = rt::toInt(row["Vip_Lv"]);
    if (lowest < 0 || level < lowest) lowest = level;
  }
  return std::max(lowest, 0);
}

// Where the icon holds a graphic of its own name, as in "leftIcon.leftIcon", that one is used, so
// a grey filter on it leaves the filters of the icon around it alone. Otherwise the icon itself
// serves.
rt::Ref<Graph> inner(const rt::Ref<Graph>& icon, std::string_view key, const BaseWin& window) {
  return window.dic->find<Graph>(std::string(key) + "." + std::string(key))
             ? window.widget<Graph>(std::string(key) + "." + std::string(key))
             : icon;
}

}  // namespace

void IslandRankPanel::update(std::vector<IslandRoleRank> list, int ownId) {
  entries = std::move(list);
  const auto own = std::ranges::find(entries, ownId, &IslandRoleRank::roleID);
  // The place counts from 1, so an own entry at index 3 is shown as 4; 0 means not in the list.
  // Both views get the number, so folding the panel never shows an old one.
  const int place = own == entries.end() ? 0 : static_cast<int>(own - entries.begin()) + 1;
  for (const auto& text : places) text->setText(std::to_string(place));
  // A shorter list than before would otherwise be numbered from an offset past its end.
  offset = std::clamp(offset, 0, std::max(0, static_cast<int>(entries.size()) - 5));
  draw();
}

void IslandRankPanel::draw() {
  const int count = static_cast<int>(entries.size());
  // At most five rows are cut out, and the last window stays full: 7 entries with an offset of 2
  // show the ranks 3 to 7. The same start is passed on for the numbering, which keeps ranks and
  // rows in step.
  const int first = count <= 5 ? 0 : std::min(offset, count - 5);
  const auto begin = entries.begin() + first;
  const std::vector<IslandRoleRank> shown(begin, begin + std::min(5, count - first));
  RankHelp::guildRankHelpFun(ranks, icons, names, points, shown, first);
}

// Only the sign of `by` counts; each call moves one row. With 7 entries the offset stops at 2, and
// at either end nothing is redrawn.
void IslandRankPanel::scroll(int by) {
  const int count = static_cast<int>(entries.size());
  if (by < 0 && offset > 0)
    --offset;
  else if (by > 0 && count > offset + 5)
    ++offset;
  else
    return;
  draw();
}

void IslandWin::init() {
  EventWin::init();
  widget("waitNext")->setVisible(false);
  widget("guildLost")->setVisible(false);
  // Called last, when the base class has finished its init and the two notices are hidden.
  if (func_) func_({});
}

rt::Ref<CurrentPlayer> IslandWin::player() const { return SceneUtils::currentPlayer(); }

rt::Rect IslandWin::ownStrip() const {
  const auto scene = SceneUtils::gameScene();
  const double width = scene ? scene->width() : 0;
  // The attacker's end is x 0 to 200; in a scene 3000 wide the defender's is 2800 to 3000. It
  // limits walking before the opening and during death.
  return attacker_ ? rt::Rect{0, 0, 200, kStripHeight} : rt::Rect{width - 200, 0, 200, kStripHeight};
}

int IslandWin::pageCount() const {
  const auto count = static_cast<int>(queue_.size());
  // Rounds up, so one entry more than a full page opens another page. An empty queue still counts
  // as one page, in line with the "1/1" shown for it.
  return count == 0 ? 1 : (count + kPageSize - 1) / kPageSize;
}

void IslandWin::openInterface(bool attacker, const IslandTimes& times) {
  attacker_ = attacker;
  config_ = XMLHelper::findData("UnionSystem_IslandFightConfig", 1);
  const auto figures = SceneUtils::sceneRole();
  // Position reports stop here and start again only after the scene is changed and a defender is
  // put in place, so no place from in between is reported.
  if (figures) figures->stopOSD();
  enterScene(rt::toInt(config_["Sence_ID"]));
  // Taken after the change of scene, from the size the role layer has then: 3000 by 650 gives the
  // point (2850, 450).
  if (figures) defenderPoint_ = {figures->width() - 150, figures->height() - 200};
  bindCommon();
  widget<rt::TextBox>("bossWin.bossName")->setText(rt::toText(config_["DefenderBoss_Name"]));
  if (const auto partner = XMLHelper::getRoleImg(rt::toInt(config_["Partner_ID"]))) {
    AddGoodsIconHelper::getInstance()->addGoodsIcon(widget<Graph>("bossWin.headIcon"), partner->Partner_Icon64, {},
                                                    false, false);
  }
  guildRank_.root = widget<Graph>("shipscornk");
  roleRank_.root = widget<Graph>("iminguild");
  if (!attacker_) {
    if (const auto own = player()) {
      // The walk is ended first; otherwise a walk under way could carry the figure off from the
      // point it is set to.
      own->stopMove();
      own->setPoint(defenderPoint_);
      if (const auto scene = SceneUtils::gameScene()) scene->alignCenterMove(defenderPoint_, 0);
    }
    guildRank_.root->setVisible(false);
  }
  if (figures) figures->startOSD();

  prepareBuffIcons();
  widget<rt::TextBox>("bossWin.collTime.mapName")->setText("岛屿争夺战");
  DisplayHelper::setPreLoad(PreloadVO::createVO(widget<Graph>("bossWin.collTime.activityIcon"),
                                                "images/activity/" + rt::toText(config_["Resources_Name"]),
                                                PreloadVO::kImage));
  levelText_ = widget<rt::TextBox>("bossWin.levelText");
  textMorale_ = widget<rt::TextBox>("bossWin.bossBlood.textMorale");
  bossBloodMC_ = widget<MovieClip>("bossWin.bossBlood.bossBloodMC");
  if (figures) figures->removeMonster();
  // Bound only after the defender was moved to its point, so that move runs neither onReach nor
  // onBack.
  HitRectangle::getInstance()->hitRec(player(), {this, &IslandWin::onReach}, {this, &IslandWin::onBack}, attacker_);

  // Both panels have the same inner layout and differ only in the key of their root. The click
  // handlers keep a pointer to the panel, which is a member of this window.
  for (auto* panel : {&guildRank_, &roleRank_}) {
    const std::string key = panel->root == guildRank_.root ? "shipscornk" : "iminguild";
    panel->maxView = widget<Graph>(key + ".maxView");
    panel->minView = widget<Graph>(key + ".minView");
    for (int i = 0; i < 5; ++i) {
      const std::string row = key + ".maxView.infoCanChoice." + std::to_string(i) + ".";
      panel->ranks.push_back(widget<rt::TextBox>(row + "rankText"));
      panel->names.push_back(widget<rt::TextBox>(row + "textName"));
      panel->points.push_back(widget<rt::TextBox>(row + "scroText"));
      panel->icons.push_back(widget<StateImage>(row + "beforeNameIcon"));
    }
    panel->places = {widget<rt::TextBox>(key + ".maxView.fightNumber"),
                     widget<rt::TextBox>(key + ".minView.fightNumber")};
    onClick(widget(key + ".maxView.maxButton"), {this, [panel] {
                                                   panel->minView->setVisible(true);
                                                   panel->maxView->setVisible(false);
                                                 }});
    onClick(widget(key + ".minView.maxButton"), {this, [panel] {
                                                   panel->maxView->setVisible(true);
                                                   panel->minView->setVisible(false);
                                                 }});
    onClick(widget(key + ".maxView.scrollBar.uparrow"), {this, [panel] { panel->scroll(-1); }});
    onClick(widget(key + ".maxView.scrollBar.downarrow"), {this, [panel] { panel->scroll(1); }});
  }
  fightMember_ = widget<Graph>("fightMember");
  choiceList_ = widget<Graph>("fightMember.choiceList");
  bossBattle_ = widget<Graph>("fightMember.bossBattle");
  spotpage_ = widget<rt::TextBox>("fightMember.choiceList.pageBox.spotpage");
  fightMember_->setVisible(false);
  for (int i = 0; i < kPageSize; ++i) {
    const std::string row = "fightMember.choiceList.everyChoice." + std::to_string(i) + ".";
    const auto button = widget<Button>(row + "daojian");
    button->setButtonMode(true);
    attackButtons_.push_back(button);
    levels_.push_back(widget<rt::TextBox>(row + "swLevel"));
    names_.push_back(widget<rt::TextBox>(row + "textsw"));
    // The target is read at the click, not when the handler is bound, because showPage gives the
    // button a new character with each page. A button without one sends 0, as the boss's button
    // does.
    onClick(button, {this, [this, button] {
                       const auto target = button->obj().as<BaseCharacter>();
                       attack(target ? target->roleId : 0);
                     }});
  }
  guildRank_.root->setVisible(attacker_);
  // Has to wait until the defender stands at its point and the panel's views are bound, since it
  // compares the bounds of the two.
  if (!attacker_) standTheMembersClearOfTheDefender();
  onClick(widget("fightMember.close"), {this, [this] { fightMember_->setVisible(false); }});
  onClick(widget("fightMember.choiceList.pageBox.backPage"), {this, [this] {
                                                                if (page_ > 1) showPage(page_ - 1);
                                                              }});
  onClick(widget("fightMember.choiceList.pageBox.nextPage"), {this, [this] {
                                                                if (page_ < pageCount()) showPage(page_ + 1);
                                                              }});
  onClick(widget("fightMember.bossBattle.swAttack"), {this, [this] { attack(0); }});
  onClick(widget("bossWin.collTime.getOut"), {this, [this] {
                                                // The queue is left before the event, and only by a
                                                // player who is in it.
                                                if (inQueue_) raise(Action::kJoinOrLeave, Action::kQuit);
                                                raise(Action::kLeave, kIslandWar);
                                              }});
  onClick(widget("bossWin.revive.trueBTN"), {this, [this] {
                                               // Time left and revival count are read at the click,
                                               // so the prompt gets the present values and not
                                               // those of the opening.
                                               PromptHelp::getInstance()->upPrompt(
                                                   PromptHelp::kIslandRevive,
                                                   {this, [this](int) { raise(Action::kIslandRevive); }},
                                                   reviveTimeLeft(), backNum_);
                                             }});
  applyTimes(times);
}

// A defender comes in at the island's right end, below the rankings' column on the screen's right. The guild ranking,
// which a defender never sees, leaves the upper place to the member ranking; where even there its rows would reach
// down over the captain, it comes folded to its line, and the player unfolds it.
void IslandWin::standTheMembersClearOfTheDefender() {
  roleRank_.root->setY(guildRank_.root->y());
  const auto own = player();
  if (!own || !roleRank_.maxView->visible()) return;
  // Compared in global coordinates, as the panel belongs to the window and the figure to the
  // scene. The panel must already have its new y.
  if (!roleRank_.maxView->globalBounds().intersects(own->globalBounds())) return;
  roleRank_.maxView->setVisible(false);
  roleRank_.minView->setVisible(true);
}

void IslandWin::showModel(const IslandTimes& times) {
  if (dic) applyTimes(times);
  setVisible(true);
}

void IslandWin::applyTimes(const IslandTimes& times) {
  backNum_ = times.buyBackNum;
  // The first callback asks for the rankings, the second for the queue while the player stands in
  // it. Only the first call binds them; later ones just move the end.
  countDown(times.landDownTime, {this, [this] { raise(Action::kIslandRankings); }}, {this, [this] {
                                                                                       if (inQueue_)
                                                                                         raise(Action::kQueueRefresh);
                                                                                     }});
  // Time left before the opening keeps each side in its own strip until onOpened lifts the limit.
  if (times.openDownTime > 0) {
    confine(ownStrip());
    if (!openTime_) openTime_ = rt::make<CountDownHelp>();
    timeOver_->setVisible(true);
    openTime_->deadCountDownStartFun(timeOver_, times.openDownTime, {this, &IslandWin::onOpened}, 2);
  }
}

void IslandWin::onOpened() {
  if (!dic) return;
  // Takes away the countdown's digits by name, as endDeath does, since they hang on the parent of
  // timeOver_ and not in it.
  if (const auto parent = timeOver_->parent()) {
    if (const auto digits = parent->getChildByName("reviveSpr")) parent->removeChild(digits);
  }
  confine(std::nullopt);
}

void IslandWin::onReach() {
  const auto own = player();
  if (!own) return;
  // One unit inside the band: an attacker stopped at 765 gets 766, a defender stopped at 1200 gets
  // 1199. A winner is later set to this point, which lies where HitRectangle counts the player as
  // having reached the barrier.
  winPoint_ = rt::Point{own->x() + (attacker_ ? 1 : -1), own->y()};
  if (const auto scene = SceneUtils::gameScene()) scene->sceneMove()->tips(false);
  // A player who is queued and has the list open does not join again; winPoint_ is renewed all the
  // same.
  if (inQueue_ && fightMember_ && fightMember_->visible()) return;
  if (const auto figures = SceneUtils::sceneRole()) figures->sendRoleCrood(winPoint_);
  raise(Action::kJoinOrLeave, Action::kJoin);
  raise(Action::kQueue);
}

void IslandWin::onBack() {
  if (fightMember_) fightMember_->setVisible(false);
  // May run for every step behind the edge, so the quit is raised only while the player is queued.
  if (inQueue_) raise(Action::kJoinOrLeave, Action::kQuit);
}

void IslandWin::updataAttackRankInfo(const std::vector<rt::Ref<BaseCharacter>>& queue, const IslandBoss* boss) {
  if (!dic || isFight_) return;
  // An empty queue leaves an attacker facing the boss. A defender has no boss to fight and gets a
  // blank list instead, with its buttons hidden here because showPage is not run.
  if (!queue.empty()) {
    if (attacker_) {
      choiceList_->setVisible(true);
      bossBattle_->setVisible(false);
    }
    queue_ = queue;
    // A new queue starts at the first page, as the page shown before may no longer exist.
    showPage(1);
  } else {
    queue_.clear();
    if (attacker_) {
      bossBattle_->setVisible(true);
      choiceList_->setVisible(false);
    } else {
      for (const auto& button : attackButtons_) button->setVisible(false);
      spotpage_->setText("1/1");
      RankHelp::attackRankHelpFun(levels_, names_, {});
    }
  }
  fightMember_->setVisible(true);
  if (boss) showBoss(*boss);
}

void IslandWin::showPage(int page) {
  page_ = page;
  spotpage_->setText(std::to_string(page) + "/" + std::to_string(pageCount()));
  const auto first = static_cast<std::size_t>((page - 1) * kPageSize);
  const std::size_t last = std::min(queue_.size(), first + kPageSize);
  // The start is held at the end of the queue: a first index of 10 with 4 entries gives an empty
  // page instead of a range past the end.
  const std::vector<rt::Ref<BaseCharacter>> shown(queue_.begin() + static_cast<std::ptrdiff_t>(std::min(first, last)),
                                                  queue_.begin() + static_cast<std::ptrdiff_t>(last));
  for (const auto& button : attackButtons_) button->setVisible(false);
  for (std::size_t i = 0; i < shown.size() && i < attackButtons_.size(); ++i) {
    // The button carries its character, from which the click handler takes the opponent's role id.
    attackButtons_[i]->setObj(rt::Value(shown[i]));
    attackButtons_[i]->setVisible(true);
  }
  RankHelp::attackRankHelpFun(levels_, names_, shown);
}

void IslandWin::attack(int target) {
  // Disarms the attack at the first click, so a second one raises no second fight; jumpScene arms
  // it again.
  const bool armed = std::exchange(attackIsClick_, false);
  if (!armed) return;
  // Turns isFight_ on before the icons are handled. The member panel is hidden separately, as
  // setSceneMode hides only bossWin_ and the scene's layers.
  setSceneMode(false);
  fightMember_->setVisible(false);
  buffIconShow(false);
  raise(Action::kFight, kIslandWar, target);
}

void IslandWin::jumpScene(int step) {
  if (!dic) return;
  attackIsClick_ = true;
  // Step 1 leads into the battle scene, any other step back to the island. The window is switched
  // first, then the scene.
  visibleUI(step != 1);
  if (const auto scene = SceneUtils::gameScene()) {
    scene->updateSeneById(rt::toInt(config_[step == 1 ? "Battle_Scene" : "Sence_ID"]));
  }
}

void IslandWin::updataWinOrLose(int result) {
  const auto own = player();
  if (!dic || !own) return;
  const auto scene = SceneUtils::gameScene();
  const auto figures = SceneUtils::sceneRole();
  // A winner returns to the barrier and may go on from there; any other result sends the player
  // back to its own end.
  if (result == 1) {
    own->stopMove();
    own->setPoint(winPoint_);
    if (scene) scene->alignCenterMove(winPoint_, 0);
    return;
  }
  fightMember_->setVisible(false);
  // Spreads the reported places over a side's end. With rx 50 and ry 100 an attacker reports (50,
  // 440) and a defender in a scene 3000 wide (2950, 440), while the own figure is set to its fixed
  // starting point.
  const double rx = rt::random() * 200, ry = rt::random() * 300;
  own->stopMove();
  if (attacker_) {
    own->initPoint();
    if (figures) figures->sendRoleCrood({rx, ry + 340});
  } else {
    own->setPoint(defenderPoint_);
    if (scene) scene->alignCenterMove(defenderPoint_, 0);
    if (figures) figures->sendRoleCrood({(scene ? scene->width() : 0) - rx, ry + 340});
  }
}

void IslandWin::showBoss(const IslandBoss& boss) {
  levelText_->setText("Lv." + std::to_string(boss.bossLv));
  textMorale_->setText(std::to_string(boss.bossCurrentHp) + "/" + std::to_string(boss.bossHp));
  // 250 of 1000 HP is frame 75, one for each lost percent.
  bossBloodMC_->gotoAndStop(RankHelp::hpFrame(boss.bossCurrentHp, boss.bossHp));
}

void IslandWin::updataGuildRank(std::vector<IslandRoleRank> guilds) {
  if (!dic || isFight_) return;
  // The id is compared with the roleID of each entry, so a guild's entry has to carry the guild's
  // id in that field.
  guildRank_.update(std::move(guilds), role()->unionID());
}

void IslandWin::updataRoleRankAndBoss(const Msg20239& ranking) {
  if (!dic || isFight_) return;
  showBoss(ranking.boss);
  roleRank_.update(ranking.guildRoleRankList, role()->roleID());
}

void IslandWin::updataMyInfo(const Msg20269& own) {
  // The ranking rows are bound later than the revive panel, so rows that exist show that onDeath
  // has its widgets.
  if (!dic || isFight_ || roleRank_.ranks.empty()) return;
  if (own.isDead == Msg20269::kDead) onDeath(own.downTime, ownStrip());
}

void IslandWin::visibleUI(bool shown) {
  if (!dic) return;
  // Comes first because buffIconShow reads isFight_. The member panel returns only for a player
  // still in the queue, the guild ranking only for an attacker.
  setSceneMode(shown);
  roleRank_.root->setVisible(shown);
  fightMember_->setVisible(shown && inQueue_);
  guildRank_.root->setVisible(attacker_ && shown);
  if (shown) buffIconShow(true);
}

void IslandWin::prepareBuffIcons() {
  attackLevel_ = lowestVip("IslandBomb");
  defenceLevel_ = lowestVip("IslandHP");
  // The table holds the whole HP factor, and only the part above 100000 is the bonus: 125000 gives
  // 25 percent.
  hpBonus_ = static_cast<int>((rt::toNumber(config_["DefenderHp_Increase"]) - 100000) * 100 / 100000);
  leftIcon_ = widget<Graph>("leftIcon");
  rightIcon_ = widget<Graph>("rightIcon");
  // Read before a fight moves the icons; outside a fight both sides' icons use this one place.
  movePosition_ = leftIcon_->position();
  ownIcon_ = attacker_ ? leftIcon_ : rightIcon_;
  otherIcon_ = attacker_ ? rightIcon_ : leftIcon_;
  AddTipsHelp::getInstance()->addTips(leftIcon_, {"奋不顾身", "死亡时可对敌人造成一定伤害"});
  AddTipsHelp::getInstance()->addTips(rightIcon_,
                                      {"众志成城", "上阵伙伴生命上限增加" + std::to_string(hpBonus_) + "%"});
  const int ownLevel = attacker_ ? attackLevel_ : defenceLevel_;
  // A player below the level still sees the own icon, but grey and with a tip that names the level
  // needed.
  if (role()->VIPlevel() >= ownLevel) {
    ownIcon_->setFilters({glowOf(attacker_ ? kRed : kGreen)});
  } else {
    TipsHelper::setTips(ownIcon_, attacker_ ? std::vector<std::string>{"奋不顾身", "死亡时可对敌人造成一定伤害",
                                                                       "VIP" + std::to_string(ownLevel) + "级开启"}
                                            : std::vector<std::string>{
                                                  "众志成城", "上阵伙伴生命上限增加" + std::to_string(hpBonus_) + "%",
                                                  "VIP" + std::to_string(ownLevel) + "级开启"});
    inner(ownIcon_, attacker_ ? "leftIcon" : "rightIcon", *this)->setFilters({grey()});
  }
  // Kept before the glow animation takes hold of the icon, so that placeBuffIcons can put these
  // filters back.
  otherFilters_ = otherIcon_->filters();
  glow_ = TweenChainAnimation::create(otherIcon_);
  const auto colour = attacker_ ? kGreen : kRed;
  // The pulse starts from alpha 0, rises to full glow within a second and fades back to 0 in the
  // next.
  auto faded = glowOf(colour);
  faded.alpha = 0;
  glow_->addData(rt::Seconds(1), {.glow = glowOf(colour)});
  glow_->addData(rt::Seconds(1), {.glow = faded});
  glow_->setOldValue({.glow = faded});
  glow_->play();
  leftIcon_->setVisible(attacker_);
  rightIcon_->setVisible(!attacker_);
}

// The fighters fill the beach below the power plates on every screen, so the icons stand in the sky just under the
// plates, clear of them and of their glow, each side's at its own edge of the stage.
rt::Point IslandWin::fightPosition(bool left) const {
  const auto holder = ownIcon_->parent();
  const rt::Size stage = rt::stage()->size();
  // On a stage 650 high with a scale of 1 this is 30 + 52 + 24 = 106; at 1300 high and a scale of
  // 2 it is 60 + 152 = 212.
  const double y = stage.height * kFightPlateTop / kStripHeight + (kFightPlateHeight + kFightIconGap) * wideScale();
  const rt::Point top = holder ? holder->globalToLocal({stage.width, y}) : rt::Point{stage.width, y};
  return {left ? kFightIconLeft : top.x - kFightIconRight, top.y};
}

void IslandWin::hideFightIcons() {
  if (!dic || !ownIcon_ || !isFight_) return;
  // Forgets the remembered visibility too, or a later end of the shading would bring the icons
  // back.
  shadedIcons_.reset();
  ownIcon_->setVisible(false);
  otherIcon_->setVisible(false);
}

void IslandWin::shadeFightIcons(bool shaded) {
  if (!dic || !ownIcon_) return;
  if (!shaded || !isFight_) {
    // The memory is cleared in any case, but the icons get their old visibility back only while
    // the fight lasts.
    if (const auto shown = std::exchange(shadedIcons_, std::nullopt); shown && isFight_) {
      ownIcon_->setVisible(shown->first);
      otherIcon_->setVisible(shown->second);
    }
    return;
  }
  // A second shading must not store again: both icons are hidden by now, and the pair to restore
  // would be lost.
  if (shadedIcons_) return;
  shadedIcons_ = std::pair{ownIcon_->visible(), otherIcon_->visible()};
  ownIcon_->setVisible(false);
  otherIcon_->setVisible(false);
}

void IslandWin::buffIconShow(bool shown, int otherVIP) {
  if (!dic || !ownIcon_) return;
  // Icons placed anew while shaded are first laid out openly and then shaded again, so that the
  // new visibility is what gets remembered. Outside a fight the shading is dropped.
  const bool dark = shadedIcons_.has_value() && isFight_;
  shadedIcons_.reset();
  placeBuffIcons(shown, otherVIP);
  if (dark) shadeFightIcons(true);
}

void IslandWin::placeBuffIcons(bool shown, int otherVIP) {
  ownIcon_->setVisible(false);
  otherIcon_->setVisible(false);
  // A level of 0 or more shows both sides' icons. In a fight with a negative level only the own
  // icon appears, and outside a fight the own icon goes back to its walking place.
  if (isFight_ && shown && otherVIP >= 0) {
    glow_->reset();
    ownIcon_->setVisible(true);
    otherIcon_->setVisible(true);
    ownIcon_->setPosition(fightPosition(attacker_));
    otherIcon_->setPosition(fightPosition(!attacker_));
    // The opponent has the other side's boost, so an attacker measures it against the defence
    // level and a defender against the attack level.
    const int otherLevel = attacker_ ? defenceLevel_ : attackLevel_;
    const auto otherInner = inner(otherIcon_, attacker_ ? "rightIcon" : "leftIcon", *this);
    const std::vector<std::string> lines =
        attacker_ ? std::vector<std::string>{"众志成城", "上阵伙伴生命上限增加" + std::to_string(hpBonus_) + "%"}
                  : std::vector<std::string>{"奋不顾身", "死亡时可对敌人造成一定伤害"};
    if (otherVIP >= otherLevel) {
      // Clears the grey that a weaker opponent in an earlier fight may have left, before the glow
      // starts again.
      otherInner->setFilters({});
      otherIcon_->setFilters(otherFilters_);
      glow_->play();
      TipsHelper::setTips(otherIcon_, lines);
    } else {
      otherInner->setFilters({grey()});
      auto gated = lines;
      gated.push_back("VIP" + std::to_string(otherLevel) + "级开启");
      TipsHelper::setTips(otherIcon_, gated);
    }
    return;
  }
  if (isFight_ && shown) {
    ownIcon_->setVisible(true);
    ownIcon_->setPosition(fightPosition(attacker_));
    otherIcon_->setPosition(ownIcon_->position());
    return;
  }
  ownIcon_->setVisible(shown);
  ownIcon_->setPosition(movePosition_);
  otherIcon_->setPosition(movePosition_);
}

void IslandWin::closeInterface() {
  // A second call finds the window hidden and does nothing.
  if (!dic || !visible()) return;
  setVisible(false);
  stopCountdowns();
  // This clock belongs to the island war alone, so stopCountdowns does not reach it. It calls back
  // into this window and has to stop before dispose.
  if (openTime_) openTime_->clearAll();
  openTime_ = nullptr;
  if (glow_) glow_->stop();
  // The barrier is a shared instance that outlives the window; without this step the player's
  // moves would go on calling onReach and onBack.
  HitRectangle::getInstance()->removeBind();
  config_ = {};
  BaseWin::dispose();
}

}  // namespace kesra::timedevent
